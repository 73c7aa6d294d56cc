/*
 * Checks triangulation by area: the triangles of an outline must add up to the area it encloses,
 * in both winding directions.
 */
#include "Engine/Physics2D/Triangulation.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

TEST(Triangulation, CoversExactlyTheOutlineWhicheverWayItWinds) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;
    };
    // Copies each case, as the outline is reversed below. The cup is 3 * 3 less a notch of 1 * 2,
    // so 7; the dart is 6 - 2 = 4.
    for (auto [name, outline, area] : {
             Case{"cup", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
             Case{"dart", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 4},
             Case{"needless points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
             Case{"line", {{0, 0}, {1, 1}, {2, 2}}, 0},
             Case{"nothing", {}, 0},
         }) {
        for (int pass = 0; pass < 2; ++pass) {
            float covered = 0;
            for (const auto& [a, b, c] : Triangulate(outline))
                covered += std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2;
            EXPECT_FLOAT_EQ(covered, area) << name;
            std::ranges::reverse(outline);
        }
    }
}

} // namespace
} // namespace Quorvane
