// Vectors. Every function gives a new value; angles are degrees.
#pragma once

#include "Engine/Math/Geometry.h"

namespace Quorvane::Extensions {

using OptionalFloat = std::optional<float>;

namespace Vector2Extensions {
// clang-format off
inline Vector3 XY0(Vector2 v) { return {v.x, v.y, 0}; }
inline Vector3 X0Y(Vector2 v) { return {v.x, 0, v.y}; }
inline Vector2 Abs(Vector2 v) { return glm::abs(v); }
// clang-format on
Vector2 With(Vector2 origin, OptionalFloat x = {}, OptionalFloat y = {});
Vector2 SetRelative(Vector2 origin, OptionalFloat x = {}, OptionalFloat y = {});
/// Counter-clockwise from the x axis, above -90 and up to 270. The zero vector gives 180.
float ToAngle(Vector2 v);
/// The difference of the two angles, as it comes.
float AngleTo(Vector2 a, Vector2 b);
/// Counter-clockwise.
Vector2 Rotate(Vector2 v, float degrees);
/// Adds centimetres of glass to a point in pixels.
Vector2 AddScreenSpaceCm(Vector2 v, Vector2 cm);
/// A number from x to y.
float GetRandom(Vector2 val);
/// Of length one, and no direction likelier than another.
Vector2 RandomDirection();
} // namespace Vector2Extensions

namespace Vector3Extensions {
// clang-format off
inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }
inline Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
inline Vector2 YZ(Vector3 v) { return {v.y, v.z}; }
inline Vector2 ZY(Vector3 v) { return {v.z, v.y}; }
inline Vector3 X0Z(Vector3 v) { return {v.x, 0, v.z}; }
inline Vector3 Abs(Vector3 v) { return glm::abs(v); }
// clang-format on
Vector3 With(Vector3 origin, OptionalFloat x = {}, OptionalFloat y = {}, OptionalFloat z = {});
Vector3 SetRelative(Vector3 origin, OptionalFloat x = {}, OptionalFloat y = {}, OptionalFloat z = {});
/// Whether they are less than `threshold` apart.
bool Approximately(Vector3 a, Vector3 b, float threshold);
/// Rounds down, or to the nearest with halves to even.
Vector3Int ToInt(Vector3 v, bool willRound = false);
/// The angle between the x axis and the way from the first to the second; negative when that leads down.
float AngleTo(Vector3 vec1, Vector3 vec2);
/// It is scaled by the length of `direction`.
float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction);
float DistanceToLine(Vector3 v, const Ray& ray);
Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction);
Vector3 NearestPointOnLine(Vector3 v, const Ray& ray);
/// In the x-y plane.
Vector3 GetRandomPositionOnCircle(Vector3 center, float radius);
Vector3 RandomDirection();
} // namespace Vector3Extensions

namespace Vector4Extensions {
inline Vector4 Abs(Vector4 v) {
    return glm::abs(v);
}
/// A direction, like the others.
Vector4 RandomVector4();
} // namespace Vector4Extensions

} // namespace Quorvane::Extensions
