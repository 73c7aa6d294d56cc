/*
 * Builds a Detour mesh with Recast. BakeNavMesh checks the input and lays a grid around the floor;
 * FindFloor fills it with the boxes and keeps the tops where the agent fits; TracePolygons
 * outlines what is left, and LinkPolygons packs it into one tile. The result is null when no box
 * is walkable or no polygon remains, while a stage that fails throws through Require. Owned
 * pointers release the intermediate results on either way out.
 */
#include "Engine/Navigation/Private/NavMeshBaker.h"

#include "Engine/Core/Errors.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace Quorvane {
namespace {

constexpr int MaxCellsPerSide = 2048;

// Recast's objects must go back to the free function that belongs to their type, so the pointer
// carries it along.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view stage) {
    if (!succeeded)
        throw Error(fmt::format("The navigation mesh could not be built: {} failed.", stage));
}

/// The cubic cells into which space is cut.
struct Grid {
    Vector3 min;
    float cellSize;
    Vector3Int size;

    // Rounds to the nearest count, so that a quotient just under a whole number does not lose a
    // cell: a radius of 0.4 in cells of 0.1 is 4. Huge lengths stop at the limit of short.
    int Cells(float length) const { return SaturatingCast<short>(std::round(length / cellSize)); }
    /// The cell corner nearest to a point, within the grid.
    Vector3Int Corner(Vector3 point) const {
        return glm::clamp(glm::round((point - min) / cellSize), Vector3(0), Vector3(size));
    }
};

std::optional<Grid> GridAroundFloor(std::span<const NavMeshSource> sources, const NavMeshSettings& settings) {
    std::optional<Bounds> floor;
    for (const NavMeshSource& source : sources) {
        if (!source.walkable)
            continue;
        const Bounds bounds = source.box.WorldBounds();
        // The first box starts the bounds. Starting from empty bounds would draw in the world's
        // origin.
        floor = floor.value_or(bounds);
        floor->Encapsulate(bounds);
    }
    if (!floor)
        return std::nullopt;

    // A spare layer below gives a floor without thickness a cell to stand in.
    const Vector3 min = floor->Min() + Directions::Down * settings.cellSize;
    const Vector3 max = floor->Max() + Directions::Up * settings.agentHeight;
    const Vector3 size = glm::max(glm::round((max - min) / settings.cellSize), Vector3(1));
    // Asked this way round, a NaN size fails the comparison and is refused as well.
    if (!glm::all(glm::lessThanEqual(size, Vector3(MaxCellsPerSide))))
        throw ArgumentError("The floor is too large for the navigation mesh's cell size.", "cellSize");
    return Grid{min, settings.cellSize, size};
}

// Fills the columns whose middle is in the box. Rasterising its triangles would also fill the columns that it
// merely touches, and narrow a corridor by a cell or two as the rounding falls.
void AddBox(rcContext& context, rcHeightfield& field, const Grid& grid, const NavMeshSource& source) {
    const Bounds bounds = source.box.WorldBounds();
    const Vector3Int first = grid.Corner(bounds.Min());
    const Vector3Int last = grid.Corner(bounds.Max());
    // Without a turn, all columns are alike.
    const bool aligned = source.box.rotation == NoRotation;
    for (int z = first.z; z < last.z; ++z) {
        for (int x = first.x; x < last.x; ++x) {
            int bottom = first.y;
            int top = last.y;
            if (!aligned) {
                // A ray straight up through the middle of the column; where it misses the box, the
                // column stays as it was.
                const Ray column{grid.min + Vector3(x + 0.5f, 0, z + 0.5f) * grid.cellSize, Directions::Up};
                const auto crossing = source.box.Cross(column);
                if (!crossing)
                    continue;
                bottom = grid.Corner(column.PointAt(crossing->enter)).y;
                top = grid.Corner(column.PointAt(crossing->leave)).y;
            }
            // Corner clamps to the grid, so a box wholly below ends at 0 and one wholly above
            // starts at size.y; both are skipped. A box without thickness still gets one cell:
            // bottom and top at 1 fill the cell from 0 to 1.
            if (top > 0 && bottom < grid.size.y)
                Require(rcAddSpan(&context, field, x, z, std::min(bottom, top - 1), top,
                                  source.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 0),
                        "filling cells");
        }
    }
}

// Takes `radius` cells off every edge of the floor that faces `direction`. Recast's own erosion is round, which
// suits a round agent; done in all four directions, this one is square.
void Erode(rcCompactHeightfield& field, int direction, int radius) {
    const int toNeighbour = rcGetDirOffsetX(direction) + rcGetDirOffsetY(direction) * field.width;
    const int cellCount = field.width * field.height;
    // For each floor span, how many floor cells follow in this direction before an edge, itself
    // included. Other spans stay at 0.
    std::vector<int> floorAhead(field.spanCount);
    for (int visited = 0; visited < cellCount; ++visited) {
        // The neighbour's count must be ready first, so cells are visited from its side: upwards
        // when it has the lower index, downwards otherwise.
        const int index = toNeighbour < 0 ? visited : cellCount - 1 - visited;
        const rcCompactCell& cell = field.cells[index];
        for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
            if (field.areas[span] == RC_NULL_AREA)
                continue;
            const int link = rcGetCon(field.spans[span], direction);
            floorAhead[span] =
                1 + (link == RC_NOT_CONNECTED ? 0 : floorAhead[field.cells[index + toNeighbour].index + link]);
            // With a radius of 4, the spans that count 1 to 4 go and the fifth stays. A radius of
            // 0 takes nothing, as counts start at 1.
            if (floorAhead[span] <= radius)
                field.areas[span] = RC_NULL_AREA;
        }
    }
}

Owned<rcCompactHeightfield> FindFloor(rcContext& context, std::span<const NavMeshSource> sources, const Grid& grid,
                                      const NavMeshSettings& settings) {
    const Vector3 max = grid.min + Vector3(grid.size) * grid.cellSize;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, grid.size.x, grid.size.z, glm::value_ptr(grid.min),
                                glm::value_ptr(max), grid.cellSize, grid.cellSize),
            "making the grid");
    for (const NavMeshSource& source : sources)
        AddBox(context, *solid, grid, source);

    const int height = grid.Cells(settings.agentHeight);
    // Floor with less than the agent's height free above it stops being walkable. This has to
    // happen before the cells are linked and eroded, so that the erosion starts from the true
    // edges.
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, grid.Cells(settings.agentClimb), *solid, *floor),
            "linking cells");
    // Each pass sees what the earlier ones removed, which is how the corners come out square.
    for (int direction = 0; direction < 4; ++direction)
        Erode(*floor, direction, grid.Cells(settings.agentRadius));
    return floor;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& floor) {
    constexpr float MaxOutlineErrorInCells = 1;
    // The monotone method needs no distance field. The zeros mean no border, and no region dropped
    // or merged for its size.
    Require(rcBuildRegionsMonotone(&context, floor, 0, 0, 0), "finding regions");
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, floor, MaxOutlineErrorInCells, 0, *outlines), "tracing outlines");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the polygon mesh stays empty, and BakeNavMesh returns null for it.
    if (outlines->nconts > 0)
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
    return polygons;
}

std::unique_ptr<dtNavMesh> LinkPolygons(const rcPolyMesh& polygons, const NavMeshSettings& settings) {
    // The default query filter passes a polygon that has any flag.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    // What stays zero is left out: no detail mesh, no off-mesh links and no bounding volume tree.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyFlags = flags.data();
    tile.polyAreas = polygons.areas;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    std::ranges::copy(polygons.bmin, tile.bmin);
    std::ranges::copy(polygons.bmax, tile.bmax);
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.agentClimb;
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;

    auto mesh = std::make_unique<dtNavMesh>();
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "packing polygons");
    const bool taken = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    // The mesh owns the data once init succeeds. After a failure it is still ours, and must be
    // freed before Require throws.
    if (!taken)
        dtFree(data);
    Require(taken, "linking polygons");
    return mesh;
}

} // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const NavMeshSource> sources, const NavMeshSettings& settings) {
    // Written as a negation so that NaN settings are refused too.
    if (!(settings.cellSize > 0 && settings.agentHeight > 0 && settings.agentRadius >= 0 && settings.agentClimb >= 0))
        throw ArgumentError("The navigation mesh needs a positive cell size and agent size.", "settings");
    if (!std::ranges::all_of(sources, &OrientedBox::IsComputable, &NavMeshSource::box))
        throw ArgumentError("A box of the navigation mesh is out of range.", "sources");

    const std::optional<Grid> grid = GridAroundFloor(sources, settings);
    if (!grid)
        return nullptr;
    rcContext context(false);
    // The temporary floor lives until the end of this statement, long enough for TracePolygons to
    // read it.
    const auto polygons = TracePolygons(context, *FindFloor(context, sources, *grid, settings));
    return polygons->npolys > 0 ? LinkPolygons(*polygons, settings) : nullptr;
}

} // namespace Quorvane
