// The smaller levels of a texture, made on the processor: a software driver makes them by drawing, and compiling
// what it draws with costs more at start-up than the averaging does.
#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvane::Gl {

/// The size of the level below, as the graphics library counts it: each side halved, and at least 1.
Vector2Int HalfSize(Vector2Int size);

/// The level below four-byte pixels of premultiplied alpha: each pixel is the average of the block of up to four
/// above it. An odd last row or column of the level above is left out, as its size is rounded down.
std::vector<std::uint8_t> HalfLevel(std::span<const std::uint8_t> pixels, Vector2Int size);

} // namespace Quorvane::Gl
