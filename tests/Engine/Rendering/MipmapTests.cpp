/*
 * Checks the size and the pixels of the next smaller mipmap level, using grey pictures so that one
 * number stands for all four channels.
 */
#include "Engine/Rendering/Gl/Private/Mipmaps.h"

#include <gtest/gtest.h>

namespace Quorvane::Gl {
namespace {

std::vector<std::uint8_t> Grey(std::initializer_list<std::uint8_t> values) {
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t value : values)
        pixels.insert(pixels.end(), 4, value);
    return pixels;
}

TEST(Mipmaps, EachLevelHalvesTheSidesDownToOnePixel) {
    // Halves round down but stop at 1, so 5 by 3 gives 2 by 1, and 1 by 1 gives itself.
    for (const auto& [above, below] :
         {std::pair{Vector2Int(8, 8), Vector2Int(4, 4)}, {{5, 3}, {2, 1}}, {{1, 4}, {1, 2}}, {{1, 1}, {1, 1}}})
        EXPECT_EQ(HalfSize(above), below) << above.x << "x" << above.y;
}

TEST(Mipmaps, APixelBelowIsTheRoundedAverageOfItsBlock) {
    EXPECT_EQ(HalfLevel(Grey({0, 0, 0, 1}), {2, 2}), Grey({0}));
    // An average of 0.5 rounds up, while the 0.25 above rounds down.
    EXPECT_EQ(HalfLevel(Grey({0, 0, 1, 1}), {2, 2}), Grey({1}));
    // The left block is (10 + 20 + 50 + 60) / 4 = 35.
    EXPECT_EQ(HalfLevel(Grey({10, 20, 30, 40, 50, 60, 70, 80}), {4, 2}), Grey({35, 55}));
}

TEST(Mipmaps, AnOddEdgeIsLeftOutAndASideOfOneStaysOnePixelDeep) {
    // Bottom row first: the last column and the top row of a 3 by 3 fall away.
    EXPECT_EQ(HalfLevel(Grey({10, 20, 255, 30, 40, 255, 255, 255, 255}), {3, 3}), Grey({25}));
    // A single column has no neighbour, so pairs are averaged: 10 and 20 give 15.
    EXPECT_EQ(HalfLevel(Grey({10, 20, 30, 40}), {1, 4}), Grey({15, 35}));
}

} // namespace
} // namespace Quorvane::Gl
