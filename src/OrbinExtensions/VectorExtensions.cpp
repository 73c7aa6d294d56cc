/*
 * Builds, turns and measures vectors and draws random ones. Relative changes reuse the replacing
 * functions on a zero vector, and the random directions of two, three and four dimensions share
 * one template. Rotation and points on a circle take their direction from the float helpers. The
 * random functions draw from the shared generator, so each call advances its sequence; the
 * centimetre conversion needs a current runtime with a screen.
 */
#include "OrbinExtensions/VectorExtensions.h"

#include "Engine/Application/Screen.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "OrbinExtensions/NumberExtensions.h"

namespace Quorvane::Extensions {
namespace {

// Points outside the unit ball are drawn again, or the diagonals would be favoured.
template <class Vector>
Vector RandomUnitVector() {
    for (;;) {
        Vector point;
        for (glm::length_t i = 0; i < Vector::length(); ++i)
            point[i] = Random::Shared().Range(-1.0f, 1.0f);
        // Points very close to the centre are redrawn too, since dividing by a length near zero is
        // inexact or impossible. A point (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8).
        if (const float length = glm::length(point); length > 0.01f && length <= 1)
            return point / length;
    }
}

} // namespace

Vector2 Vector2Extensions::With(Vector2 origin, OptionalFloat x, OptionalFloat y) {
    return {x.value_or(origin.x), y.value_or(origin.y)};
}

Vector2 Vector2Extensions::SetRelative(Vector2 origin, OptionalFloat x, OptionalFloat y) {
    // A missing axis adds 0 here: (1, 2) with only x given as 5 becomes (6, 2).
    return origin + With(Vector2(0), x, y);
}

float Vector2Extensions::ToAngle(Vector2 v) {
    // Rounding can leave a coordinate just past 1, where asin and acos give NaN; the clamp
    // prevents that.
    const Vector2 unit = glm::clamp(NormalizedOrZero(v), -1.0f, 1.0f);
    // The right half is covered by asin, the upper left by acos, and the rest counts on from 180:
    // (-1, -1) gives 45 + 180 = 225.
    if (unit.x > 0)
        return glm::degrees(std::asin(unit.y));
    return glm::degrees(unit.y > 0 ? std::acos(unit.x) : std::asin(-unit.y) + glm::pi<float>());
}

float Vector2Extensions::AngleTo(Vector2 a, Vector2 b) {
    // The result is not wrapped: from straight down, 270, to the x axis, 0, it is -270.
    return ToAngle(b) - ToAngle(a);
}

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    const Vector2 turn = FloatExtensions::DegreeToDirection(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vector2 Vector2Extensions::AddScreenSpaceCm(Vector2 v, Vector2 cm) {
    // An inch has 2.54 centimetres, so at 254 dots per inch one centimetre adds 100 pixels.
    return v + cm / 2.54f * Runtime::Current().Get<Screen>().Dpi();
}

float Vector2Extensions::GetRandom(Vector2 val) {
    return Random::Shared().Range(val.x, val.y);
}

Vector2 Vector2Extensions::RandomDirection() {
    return RandomUnitVector<Vector2>();
}

Vector3 Vector3Extensions::With(Vector3 origin, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
}

Vector3 Vector3Extensions::SetRelative(Vector3 origin, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return origin + With(Vector3(0), x, y, z);
}

bool Vector3Extensions::Approximately(Vector3 a, Vector3 b, float threshold) {
    // Comparing squares spares the root. The test is strict, so with a threshold of 0 even equal
    // vectors fail.
    return glm::dot(a - b, a - b) < threshold * threshold;
}

Vector3Int Vector3Extensions::ToInt(Vector3 v, bool willRound) {
    const auto whole = [&](float value) {
        // -1.2 becomes -2 when rounded down and -1 when rounded to the nearest.
        return SaturatingCast<int>(willRound ? std::nearbyint(value) : std::floor(value));
    };
    return {whole(v.x), whole(v.y), whole(v.z)};
}

float Vector3Extensions::AngleTo(Vector3 vec1, Vector3 vec2) {
    const Vector3 way = vec2 - vec1;
    // y and z are merged into one distance from the x axis, which gives 0 to 180; the sign then
    // comes from y alone. A way along z gives 90, one straight down -90.
    const float angle = glm::degrees(std::atan2(std::hypot(way.y, way.z), way.x));
    return way.y < 0 ? -angle : angle;
}

float Vector3Extensions::DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction) {
    // The cross product's length is the distance times the length of the direction: 3 away from a
    // line along (2, 0, 0) gives 6.
    return glm::length(glm::cross(direction, v - origin));
}

float Vector3Extensions::DistanceToLine(Vector3 v, const Ray& ray) {
    return DistanceToLine(v, ray.origin, ray.direction);
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction) {
    // The direction may have any length here. A zero one stays zero, and the origin itself is
    // returned.
    const Vector3 unit = NormalizedOrZero(direction);
    return origin + unit * glm::dot(v - origin, unit);
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 v, const Ray& ray) {
    return NearestPointOnLine(v, ray.origin, ray.direction);
}

Vector3 Vector3Extensions::GetRandomPositionOnCircle(Vector3 center, float radius) {
    const Vector2 turn = FloatExtensions::DegreeToDirection(Random::Shared().Value() * 360);
    return center + Vector3(turn.y, turn.x, 0) * radius;
}

Vector3 Vector3Extensions::RandomDirection() {
    return RandomUnitVector<Vector3>();
}

Vector4 Vector4Extensions::RandomVector4() {
    return RandomUnitVector<Vector4>();
}

} // namespace Quorvane::Extensions
