/*
 * Plane, box and rectangle arithmetic, in which boxes grow by rebuilding centre and half extents
 * from their corners.
 */
#include "Engine/Math/Geometry.h"

namespace Quorvane {

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = NormalizedOrZero(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (Approximately(approach, 0))
        return std::nullopt;
    // An origin 5 in front with an approach of -1 gives 5; a negative result lies behind the ray.
    const float along = -DistanceTo(ray.origin) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
}

Bounds Bounds::Between(Vector3 min, Vector3 max) {
    const Vector3 half = (max - min) * 0.5f;
    return {min + half, half};
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners{};
    for (unsigned i = 0; i < corners.size(); ++i)
        corners[i] = center + extents * Vector3(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
    return corners;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute axes add up each one's reach, so the result encloses the turned box: half extents
    // of 1 and 1 turned by 45 degrees become about 1.41 each.
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {Vector3(matrix * Vector4(center, 1)), reach * extents};
}

void Bounds::Encapsulate(Vector3 point) {
    *this = Between(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Rect::Contains(Vector2 point) const {
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

} // namespace Quorvane
