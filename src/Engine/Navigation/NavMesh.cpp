/*
 * Answers nearest-point and path queries on one baked mesh by way of Detour. The constructor bakes
 * the boxes and wraps the result in a Graph; without a mesh the graph stays null and both queries
 * fail. CalculatePath puts both ends on the mesh, finds the corridor of polygons between them,
 * pulls it straight into corners and then thins out the first turns. Paths share the Graph's query
 * object and corridor buffer, so one mesh can work on one path at a time.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/Private/NavMeshBaker.h"
#include "Engine/Serialization/Mapping.h"

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Quorvane {
namespace {

struct Location {
    dtPolyRef polygon = 0;
    Vector3 point{0};
};

// In double precision, or all of the mesh would be equally near to a point far away.
double Distance(Vector3 a, Vector3 b) {
    return glm::distance(glm::dvec3(a), glm::dvec3(b));
}

} // namespace

class NavMesh::Graph {
public:
    explicit Graph(std::unique_ptr<dtNavMesh> mesh) : _mesh(std::move(mesh)) {
        // The const view picks Detour's public getTile; the overload for a mutable mesh is
        // private.
        const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
        for (int index = 0; index < tile.header->polyCount; ++index) {
            const dtPoly& source = tile.polys[index];
            // A polygon's reference is the base of its tile with the polygon's index in the low
            // bits.
            Polygon& polygon = _polygons.emplace_back(Polygon{_mesh->getPolyRefBase(&tile) | index});
            for (const unsigned short vertex : std::span(source.verts, source.vertCount)) {
                polygon.min = glm::min(polygon.min, glm::make_vec3(tile.verts + 3 * vertex));
                polygon.max = glm::max(polygon.max, glm::make_vec3(tile.verts + 3 * vertex));
            }
        }
        // A corridor enters no polygon twice, so one slot for each is enough and no query has to
        // allocate.
        _corridor.resize(_polygons.size());
        // Detour numbers search nodes in 16 bits, which caps the pool: 10 polygons get 64 nodes,
        // 100 get 200, and very large meshes get 65535.
        constexpr int MostNodes = 65535;
        if (dtStatusFailed(_query.init(_mesh.get(), std::clamp(2 * tile.header->polyCount, 64, MostNodes))))
            throw Error("The navigation mesh could not be prepared for queries.");
    }

    // Detour's own search walks every tile position within the distance, on the mesh or not, which takes
    // seconds for a large distance and overflows for the largest.
    std::optional<Location> Locate(Vector3 point, float maxDistance) const {
        if (glm::any(glm::isnan(point)))
            return std::nullopt;
        constexpr float FarAway = 1e6f;
        // Keeps infinite coordinates out of the arithmetic, where they would turn distances into
        // infinity or NaN.
        const Vector3 tamed = glm::clamp(point, -FarAway, FarAway);
        std::optional<Location> nearest;
        double least = maxDistance;
        for (const Polygon& polygon : _polygons) {
            // No point of a polygon is nearer than its box, so a box 3 away is skipped once
            // something was found at 2.
            if (Distance(tamed, glm::clamp(tamed, polygon.min, polygon.max)) > least)
                continue;
            Location candidate{polygon.reference};
            _query.closestPointOnPoly(polygon.reference, glm::value_ptr(tamed), glm::value_ptr(candidate.point),
                                      nullptr);
            // Equality counts, so a point exactly at maxDistance is still found.
            if (const double distance = Distance(tamed, candidate.point); distance <= least) {
                least = distance;
                nearest = candidate;
            }
        }
        return nearest;
    }

    void FindPath(const Location& from, const Location& to, NavMeshPath& path) {
        const std::span<const dtPolyRef> corridor = FindCorridor(from, to);
        const dtStatus status = _query.findStraightPath(
            glm::value_ptr(from.point), glm::value_ptr(to.point), corridor.data(), static_cast<int>(corridor.size()),
            glm::value_ptr(path._corners[0]), nullptr, nullptr, &path._count, NavMeshPath::MaxCorners);
        if (dtStatusFailed(status))
            return path.Clear();
        // A goal that is cut off leaves the corridor ending in another polygon, and a path with
        // too many turns is cut at MaxCorners. Both are partial.
        const bool arrives = corridor.back() == to.polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        path._status = arrives ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    }

private:
    struct Polygon {
        dtPolyRef reference;
        Vector3 min{Infinity};
        Vector3 max{-Infinity};
    };

    // Tries a straight line first and searches when that does not end in the goal's polygon. The
    // result is a view of _corridor, good until the next call.
    std::span<const dtPolyRef> FindCorridor(const Location& from, const Location& to) {
        const float* start = glm::value_ptr(from.point);
        const float* end = glm::value_ptr(to.point);
        const int capacity = static_cast<int>(_corridor.size());
        int count = 0;
        // The search measures between the middles of edges, and so can prefer a detour to a clear straight line.
        float clearFraction = 0;
        _query.raycast(from.polygon, start, end, &_filter, &clearFraction, nullptr, _corridor.data(), &count, capacity);
        if (count == 0 || _corridor[count - 1] != to.polygon)
            _query.findPath(from.polygon, to.polygon, start, end, &_filter, _corridor.data(), &count, capacity);
        return std::span(_corridor).first(count);
    }

    // The query points into the mesh, so the mesh is declared first and destroyed last.
    std::unique_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<Polygon> _polygons;
    std::vector<dtPolyRef> _corridor;
};

void NavMeshSettings::Describe(Fields& fields) {
    fields.Add("cellSize", cellSize).Add("agentRadius", agentRadius).Add("agentHeight", agentHeight);
    fields.Add("agentClimb", agentClimb).Add("cornerReach", cornerReach);
}

void NavMeshPath::Clear() {
    _status = NavMeshPathStatus::Invalid;
    _count = 0;
}

NavMesh::NavMesh(std::span<const NavMeshSource> sources, const NavMeshSettings& settings) : _settings(settings) {
    if (auto mesh = BakeNavMesh(sources, settings))
        _graph = std::make_unique<Graph>(std::move(mesh));
}

// Defined here because the header knows Graph by name alone, and unique_ptr needs the whole type
// to delete it.
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) const {
    const auto location = _graph ? _graph->Locate(point, maxDistance) : std::nullopt;
    return location ? std::optional(location->point) : std::nullopt;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    path.Clear();
    if (!_graph)
        return false;
    const float reach = _settings.agentHeight + _settings.agentRadius;
    const auto start = _graph->Locate(from, reach);
    const auto end = _graph->Locate(to, reach);
    if (!start || !end)
        return false;
    _graph->FindPath(*start, *end, path);

    auto& corners = path._corners;
    // Drops the second corner while it is too near, but keeps the start and the end. With a reach
    // of 0.4 and turns at 0.3 and 2 from the start, four corners become three. The old count ends
    // the shifted range, then goes down by one.
    while (path._count > 2 && glm::distance(corners[0], corners[1]) < _settings.cornerReach)
        std::shift_left(corners.begin() + 1, corners.begin() + path._count--, 1);
    return path._status != NavMeshPathStatus::Invalid;
}

} // namespace Quorvane
