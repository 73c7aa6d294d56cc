/*
 * Builds small navigation meshes from drawn boards and checks paths, nearest points and refusals.
 * Board turns each character into boxes one unit apart, centred on whole numbers. The mesh keeps
 * 0.4 away from edges and walls, which explains the expected decimals: a row of three cells spans
 * -0.5 to 2.5, and its mesh -0.1 to 2.1.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMesh.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

/// `.` is floor, `#` a wall on floor and a space a hole. The first row is z = 0.
NavMesh Board(const std::vector<std::string>& rows) {
    std::vector<NavMeshSource> sources;
    for (size_t z = 0; z < rows.size(); ++z) {
        for (size_t x = 0; x < rows[z].size(); ++x) {
            if (rows[z][x] != ' ')
                sources.push_back({{.center = {x, -0.5f, z}}, true});
            // A wall passes the test above as well, so it stands on a floor box of its own.
            if (rows[z][x] == '#')
                sources.push_back({{.center = {x, 0.5f, z}}, false});
        }
    }
    return {sources, {}};
}

bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 0.01f;
}

TEST(NavMesh, PathsTurnOnceAtEachCornerAndTellHowFarTheyGet) {
    const NavMesh mesh = Board({"... .", //
                                "##.  ", //
                                "...  "});
    struct Case {
        const char* name;
        Vector3 from, to;
        NavMeshPathStatus status;
        std::vector<Vector3> corners;
    };
    using enum NavMeshPathStatus;
    // Shared by all cases, so an invalid request also has to clear the corners of the path before
    // it.
    NavMeshPath path;
    // The turn at (1.9, 0, 0.1) lies only about 0.22 from the start (1.7, 0, 0) of the third case,
    // and the path leaves it out. A partial path still returns true and ends at the island's edge,
    // 3.9.
    for (const auto& [name, from, to, status, corners] : {
             Case{"straight, from above", {0, 0.5f, 0}, {2, 0, 0}, Complete, {{0, 0, 0}, {2, 0, 0}}},
             Case{"round", {0, 0, 0}, {0, 0, 2}, Complete, {{0, 0, 0}, {1.9f, 0, 0.1f}, {1.9f, 0, 1.9f}, {0, 0, 2}}},
             Case{"all but at the turn", {1.7f, 0, 0}, {2, 0, 2}, Complete, {{1.7f, 0, 0}, {2, 0, 2}}},
             Case{"island", {4, 0, 0}, {0, 0, 0}, Partial, {{4, 0, 0}, {3.9f, 0, 0}}},
             Case{"off the mesh", {0, 0, 0}, {9, 0, 0}, Invalid, {}},
             Case{"not a number", Vector3(NAN), {0, 0, 0}, Invalid, {}},
         }) {
        EXPECT_EQ(mesh.CalculatePath(from, to, path), status != Invalid) << name;
        EXPECT_EQ(path.Status(), status) << name;
        EXPECT_TRUE(std::ranges::equal(path.Corners(), corners, Near)) << name;
    }
}

TEST(NavMesh, SamplesTheNearestPointWithinAnyDistance) {
    const NavMesh mesh = Board({"...", "..#", "..."});
    // The mesh begins 6.9 away from the point, so 7 finds it and 6.8 does not. The largest float
    // overflows when squared, and must work all the same.
    for (const float distance : {7.0f, 1e5f, std::numeric_limits<float>::max(), Infinity})
        EXPECT_TRUE(Near(mesh.SamplePosition({-7, 0, 1}, distance).value(), {-0.1f, 0, 1})) << distance;
    EXPECT_TRUE(Near(mesh.SamplePosition({1e30f, 0, 1e30f}, Infinity).value(), {2.1f, 0, 2.1f}));
    // Starts inside the wall, whose near face is at 1.5; less the margin of 0.4 that gives 1.1.
    EXPECT_TRUE(Near(mesh.SamplePosition({1.6f, 0, 1}, 1).value(), {1.1f, 0, 1}));
    EXPECT_FALSE(mesh.SamplePosition({-7, 0, 1}, 6.8f));
}

TEST(NavMesh, IsEmptyWithoutRoomAndRefusesWhatItCannotHold) {
    NavMeshPath path;
    EXPECT_FALSE(Board({}).SamplePosition({}, Infinity));
    // The only cell is covered by its wall, so no mesh remains to start from.
    EXPECT_FALSE(Board({"#"}).CalculatePath({}, {}, path));
    const NavMeshSource vast{{.extents = {5000, 1, 5000}}};
    EXPECT_THROW(NavMesh({&vast, 1}, {}), ArgumentError);
    EXPECT_THROW(NavMesh({}, {.cellSize = 0}), ArgumentError);
}

} // namespace
} // namespace Quorvane
