/*
 * Halves a picture by averaging blocks of pixels, so that a caller can feed each result back in
 * until 1 by 1 is left.
 */
#include "Engine/Rendering/Gl/Private/Mipmaps.h"

namespace Quorvane::Gl {

Vector2Int HalfSize(Vector2Int size) {
    return glm::max(size / 2, Vector2Int(1));
}

std::vector<std::uint8_t> HalfLevel(std::span<const std::uint8_t> pixels, Vector2Int size) {
    const Vector2Int half = HalfSize(size);
    // A side of 1 stays 1, so its block is one pixel deep on that side.
    const int stepX = size.x > 1 ? 1 : 0;
    // With a step of 0 the same row is read twice, which leaves the average right: 5 by 1 becomes
    // 2 by 1, and column 4 is never read.
    const int stepY = size.y > 1 ? 1 : 0;
    const auto at = [&](int x, int y, int channel) {
        return static_cast<unsigned>(pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + channel]);
    };
    std::vector<std::uint8_t> level(static_cast<std::size_t>(half.x) * half.y * 4);
    auto out = level.begin();
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                const int left = 2 * x;
                const int bottom = 2 * y;
                // The 2 added below rounds to the nearest: a sum of 42 gives 11, and four times
                // 255 still gives 255.
                const unsigned sum = at(left, bottom, channel) + at(left + stepX, bottom, channel) +
                                     at(left, bottom + stepY, channel) + at(left + stepX, bottom + stepY, channel);
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return level;
}

} // namespace Quorvane::Gl
