// Cuts a polygon, convex or not, into triangles.
#pragma once

#include "Engine/Math/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Quorvane {

/// Counter-clockwise.
using Triangle2D = std::array<Vector2, 3>;

/// The outline may wind either way. One that crosses itself is covered only in part.
std::vector<Triangle2D> Triangulate(std::span<const Vector2> outline);

} // namespace Quorvane
