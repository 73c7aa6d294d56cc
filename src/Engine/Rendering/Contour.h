// Flat regions, given by the closed lines around them.
#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvane {

/// A closed line with the region on its left: anticlockwise around an area and clockwise around a hole.
using Contour = std::vector<Vector2>;

/// The contours of a set of unit squares, each centred on its cell, with a point at every corner and no others.
/// Squares that touch only at a corner are not joined there.
std::vector<Contour> ContoursOfCells(std::span<const Vector2Int> cells);

/// Fills a region with anticlockwise triangles. The indices count through the points of all contours in turn.
/// Contours must not cross; where they do, part of the region stays empty.
std::vector<std::uint32_t> Triangulate(std::span<const Contour> contours);

} // namespace Quorvane
