/*
 * Tests boxes against six planes taken from a view's matrix; a box outside near a corner may still
 * pass.
 */
#include "Engine/Rendering/Frustum.h"

#include <algorithm>

namespace Quorvane {

Frustum Frustum::Of(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x <= w, so w + x >= 0 gives the left plane and w - x >= 0 the
        // right.
        const Vector4 equation = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = glm::length(Vector3(equation));
        frustum.planes[i] = {Vector3(equation) / length, equation.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        return plane.DistanceTo(bounds.center) + glm::dot(bounds.extents, glm::abs(plane.normal)) >= 0;
    });
}

} // namespace Quorvane
