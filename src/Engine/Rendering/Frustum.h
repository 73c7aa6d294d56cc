// The part of the world that a camera sees.
#pragma once

#include "Engine/Math/Geometry.h"

#include <array>

namespace Quorvane {

struct Frustum {
    /// Left, right, bottom, top, near and far, with their normals pointing inwards.
    std::array<Plane, 6> planes;

    static Frustum Of(const Matrix4& worldToClip);

    /// False when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace Quorvane
