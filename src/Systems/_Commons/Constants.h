// What the puzzle's systems share.
#pragma once

#include "Engine/Math/Geometry.h"

#include <array>
#include <string_view>

namespace Quorvane {

namespace Constants {
/// Neighbours and gates are looked for in this order.
inline constexpr std::array<Vector3, 4> Directions{Quorvane::Directions::Left, Quorvane::Directions::Right,
                                                   Quorvane::Directions::Forward, Quorvane::Directions::Back};
/// The render layer of a purse that is leaving.
inline constexpr std::string_view CoinSlotLayerName = "CoinSlot";
/// The hits that a ray from above is given room for.
inline constexpr int RaycastCount = 25;
} // namespace Constants

/// On the object of a collider that blocks a purse's way out.
class IObstacle {
public:
    virtual ~IObstacle() = default;
};

namespace PlaneExtensions {
/// The zero vector when the ray does not meet the plane.
inline Vector3 GetRayHitPoint(const Plane& plane, const Ray& ray) {
    const std::optional<float> distance = plane.Raycast(ray);
    return distance ? ray.PointAt(*distance) : Vector3(0);
}
} // namespace PlaneExtensions

} // namespace Quorvane
