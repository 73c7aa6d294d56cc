/*
 * Measures generated meshes by their signed volume, a single number that suffers from gaps,
 * overlaps and inside-out faces alike. Known solids are compared with their formulas, and random
 * sets of grid cells with their cell count.
 */
#include "Engine/Rendering/MeshBuilder.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace Quorvane {
namespace {

/// Exact for a closed mesh, or one that is open only in the plane y = 0. Negative when it is inside out.
float VolumeOf(const MeshData& mesh) {
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to the
    // enclosed one. Triangles in the plane y = 0 would add zero, so a mesh may lack them.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsHaveTheirVolumeAndNormalsThatAgreeWithTheirFaces) {
    constexpr float Pi = std::numbers::pi_v<float>;
    Profile ball;
    AppendArc(ball, {0, 0}, 1, -90, 90, 40);
    const std::vector<Vector2Int> bent{{0, 0}, {1, 0}, {1, 1}};

    // The radius 5 is more than its box can take, and 4.24 is close to a unit ball's 4.19 where
    // the plain box has 8. The cylinder repeats (1, 2) for a sharp edge and has no floor. The slab
    // is three cells times a thickness of 2.
    const std::tuple<const char*, MeshData, float> cases[] = {
        {"sharp box", MeshBuilder().AddRoundedBox({1, 2, 3}, 0).Data(), 6},
        {"mirrored box",
         MeshBuilder().SetPlacement({4, 4, 4}, NoRotation, {-2, 1, 1}).AddRoundedBox({1, 1, 1}, 0.01f).Data(), 2},
        {"box rounded to a ball", MeshBuilder().AddRoundedBox({2, 2, 2}, 5, 20).Data(), 4.24f},
        {"turned ball", MeshBuilder().AddLathe(ball, 80).Data(), 4 * Pi / 3},
        {"creased cylinder", MeshBuilder().AddLathe({{1, 0}, {1, 2}, {1, 2}, {0, 2}}, 80).Data(), 2 * Pi},
        {"bevelled slab", MeshBuilder().AddExtrusion(ContoursOfCells(bent), 0.05f, 2, 0.1f).Data(), 6},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01f) << name;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
            // Also fails for a triangle without area, whose cross product is zero.
            ASSERT_GT(glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), mesh.normals[mesh.indices[i]]), 0) << name;
        }
    }
}

TEST(MeshBuilder, AnySetOfCellsIsCoveredOnceWithItsHolesAndIslands) {
    // The fixed seed yields the same sets in each run, with 50 to 94 percent of a 9 by 9 grid
    // filled.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<Vector2Int> cells;
        for (int i = 0; i < 81; ++i)
            if (random() % 100 < 50u + round % 45)
                cells.emplace_back(i % 9, i / 9);
        const MeshData mesh = MeshBuilder().AddExtrusion(ContoursOfCells(cells), 0.03f, 1, 0.001f, 2).Data();
        // A cell missed or covered twice would shift the volume by about 1, far beyond 0.02.
        ASSERT_NEAR(VolumeOf(mesh), static_cast<float>(cells.size()), 0.02f) << "round " << round;
    }
}

} // namespace
} // namespace Quorvane
