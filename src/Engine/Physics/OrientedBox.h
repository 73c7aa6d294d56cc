// A box in world space, turned any way: the shape of a collider as rays and the navigation mesh see it.
#pragma once

#include "Engine/Math/Geometry.h"

#include <optional>

namespace Quorvane {

struct OrientedBox {
    /// Where a line is inside a box, as distances along it. Both may be negative.
    struct Crossing {
        float enter = -Infinity;
        float leave = Infinity;
        Vector3 normal{0}; ///< Of the face by which the line enters.
    };

    Vector3 center{0};
    Quaternion rotation = NoRotation;
    Vector3 extents{0.5f}; ///< Half the size.

    /// False for a box too large or too far out to compute with, and for one that holds a NaN.
    bool IsComputable() const;
    Bounds WorldBounds() const;
    /// Crosses the box with the whole line that the ray lies on.
    std::optional<Crossing> Cross(const Ray& line) const;
};

} // namespace Quorvane
