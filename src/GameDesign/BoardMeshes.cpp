/*
 * Builds the meshes of a level by tracing the outline of a set of cells and running a profile
 * along it. Purses, lids and shades trace whole cells, while the frame, the slab and the gates
 * first split each cell into quarters, so that they can fill half a cell. No state is kept between
 * calls, and each function returns a new mesh.
 */
#include "GameDesign/BoardMeshes.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshBuilder.h"
#include "GameDesign/CellSet.h"

namespace Quorvane::GameDesign::BoardMeshes {

namespace {

constexpr float PurseCorner = 0.32f;
constexpr float FrameCorner = 0.2f;

constexpr Color Grey(float level) {
    return {level, level, level, 1};
}

AssetRef<Mesh> MeshOf(const MeshBuilder& builder) {
    return std::make_shared<Mesh>(builder.Data());
}

/// On a grid twice as fine, where each cell is four.
CellSet Quarters(std::span<const Cell> cells) {
    // Cell (3, 0) becomes (6, 0), (7, 0), (6, 1) and (7, 1).
    CellSet quarters;
    for (const Cell cell : cells) {
        for (const Cell corner : {Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(1, 1)})
            quarters.insert(cell * 2 + corner);
    }
    return quarters;
}

std::vector<Contour> ContoursOfQuarters(const CellSet& quarters) {
    std::vector<Contour> contours = ContoursOfCells(std::vector(quarters.begin(), quarters.end()));
    for (Contour& contour : contours) {
        // Halving undoes the doubling in Quarters, and the shift puts the quarters back round
        // their cell's centre: 6 and 7 land on 2.75 and 3.25, either side of 3.
        for (Vector2& point : contour)
            point = point * 0.5f - 0.25f;
    }
    return contours;
}

/// The cells that are no floor but have floor all round them. They are built solid, where the outer wall is thin.
std::vector<Cell> Islands(const LevelFile& level) {
    Cell farthest{0};
    for (const Cell cell : level.floor)
        farthest = glm::max(farthest, cell);
    // Starts from a rectangle one cell wider than the floor on each side. That ring joins up
    // everything outside, so one flood from its corner removes all that is not enclosed.
    CellSet islands;
    for (int z = -1; z <= farthest.y + 1; ++z) {
        for (int x = -1; x <= farthest.x + 1; ++x)
            islands.emplace(x, z);
    }
    for (const Cell cell : level.floor)
        islands.erase(cell);
    for (std::vector<Cell> outside{{-1, -1}}; !outside.empty();) {
        const Cell cell = outside.back();
        outside.pop_back();
        // Erasing doubles as the visited mark: floor, cells already seen and cells beyond the
        // rectangle give 0, which ends the flood. It takes no diagonal steps, so a gap that meets
        // the outside only at a corner stays an island.
        if (islands.erase(cell) > 0)
            outside.insert(outside.end(), {cell + Cell(1, 0), cell - Cell(1, 0), cell + Cell(0, 1), cell - Cell(0, 1)});
    }
    return {islands.begin(), islands.end()};
}

} // namespace

AssetRef<Mesh> Purse(std::span<const Cell> cells) {
    Profile profile{{-0.12f, 0, Grey(0.6f)}, {-0.05f, 0.1f, Grey(0.75f)}, {-0.015f, 0.24f, Grey(0.92f)}};
    // The arc runs from -0.015 to -0.125 (-0.07 plus and minus 0.055), which meets the points
    // before and after it without a step.
    AppendArc(profile, {-0.07f, 0.34f}, 0.055f, 0, 180, 4);
    profile.push_back({-0.125f, 0.27f, Grey(0.26f)});
    profile.push_back({-0.13f, 0.27f, Grey(0.38f)});
    return MeshOf(MeshBuilder().AddSweep(ContoursOfCells(cells), PurseCorner, profile, 4));
}

AssetRef<Mesh> Lid(std::span<const Cell> cells, Vector3 origin) {
    const Profile cover{{-0.06f, 0, Grey(0.6f)}, {-0.035f, 0.06f}, {-0.065f, 0.13f},
                        {-0.13f, 0.165f},        {-0.18f, 0.165f}, {-0.2f, 0.145f, Grey(0.7f)},
                        {-0.23f, 0.17f},         {-0.3f, 0.19f}};
    const Profile stud{{0.12f, 0.18f, Grey(0.7f)}, {0.11f, 0.23f}, {0.07f, 0.27f}, {0, 0.28f}};
    MeshBuilder builder;
    builder.SetPlacement(-origin).AddSweep(ContoursOfCells(cells), PurseCorner, cover, 4);
    for (const Cell cell : cells)
        builder.SetPlacement(WorldPositionOf(cell) - origin).AddLathe(stud, 12);
    return MeshOf(builder);
}

AssetRef<Mesh> Shade(std::span<const Cell> cells) {
    const Profile fading{{0.04f, 0.005f, Colors::White.WithAlpha(0)}, {-0.1f, 0.01f}};
    return MeshOf(MeshBuilder().AddSweep(ContoursOfCells(cells), PurseCorner, fading));
}

AssetRef<Mesh> Frame(const LevelFile& level) {
    CellSet frame = BorderOf(Quarters(level.floor));
    frame.merge(Quarters(Islands(level)));
    // Comes after both merges, so that a gate also opens a way where its cells are part of an
    // island.
    for (const LevelFile::Gate& gate : level.gates) {
        for (const Cell quarter : Quarters(gate.cells))
            frame.erase(quarter);
    }
    return MeshOf(MeshBuilder().AddExtrusion(ContoursOfQuarters(frame), FrameCorner, 0.3f, 0.12f));
}

AssetRef<Mesh> Base(const LevelFile& level) {
    CellSet base = Quarters(level.floor);
    base.merge(Quarters(Islands(level)));
    base.merge(BorderOf(base));
    const Profile edge{{-0.06f, -0.45f, Grey(0.6f)}, {0.04f, -0.3f, Grey(0.8f)}, {0.04f, -0.08f}, {0, -0.04f}};
    return MeshOf(MeshBuilder().AddSweep(ContoursOfQuarters(base), FrameCorner, edge));
}

AssetRef<Mesh> Gate(std::span<const Cell> cells) {
    CellSet nearHalves = Quarters(cells);
    // Even rows are the half towards negative z, where the floor is. A cell at z = -1 has rows -2
    // and -1 and keeps -2; comparing with 0 matters, as -1 % 2 is -1.
    std::erase_if(nearHalves, [](Cell quarter) { return quarter.y % 2 != 0; });
    Profile profile{{0, 0, Grey(0.7f)}};
    AppendArc(profile, {-0.08f, 0.3f}, 0.1f, 0, 90, 3);
    return MeshOf(MeshBuilder().AddSweep(ContoursOfQuarters(nearHalves), 0.14f, profile));
}

} // namespace Quorvane::GameDesign::BoardMeshes
