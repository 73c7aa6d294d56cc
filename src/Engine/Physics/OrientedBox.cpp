/*
 * Measures a turned box, and crosses it with a line by clipping against one pair of faces after
 * another in the box's own space.
 */
#include "Engine/Physics/OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {

// A NaN fails every comparison, so it counts as not computable.
bool OrientedBox::IsComputable() const {
    constexpr float Limit = 1e5f;
    return glm::length(center) < Limit && glm::length(extents) < Limit && std::isfinite(glm::length(rotation));
}

Bounds OrientedBox::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A cube of extents 1 turned 45 degrees about z reaches 1.41 along x and y.
    return {center, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

std::optional<OrientedBox::Crossing> OrientedBox::Cross(const Ray& line) const {
    const Quaternion toLocal = glm::conjugate(rotation);
    const Vector3 origin = toLocal * (line.origin - center);
    const Vector3 direction = toLocal * line.direction;

    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces, the line is between them everywhere or nowhere.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        // From x = -2 along +x, an extent of 0.5 gives enter 1.5 and leave 2.5.
        const float enter = (side * extents[axis] - origin[axis]) / direction[axis];
        if (enter > crossing.enter) {
            crossing.enter = enter;
            crossing.normal = Vector3(0);
            crossing.normal[axis] = side;
        }
        crossing.leave = std::min(crossing.leave, (-side * extents[axis] - origin[axis]) / direction[axis]);
    }
    if (crossing.enter > crossing.leave)
        return std::nullopt;
    crossing.normal = rotation * crossing.normal;
    return crossing;
}

} // namespace Quorvane
