// The places where the middle of an agent can be, and the ways between them.
//
// A mesh is built once from boxes and never changes. The agent is an upright box that does not turn, so the mesh
// keeps a square distance from every obstacle and edge, and a wall's corner makes exactly one corner in a path.
// Queries do not allocate.
#pragma once

#include "Engine/Physics/OrientedBox.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace Quorvane {

class Fields;

struct NavMeshSettings {
    float cellSize = 0.1f;    ///< The grain of the mesh. A corridor needs two of them beyond the agent's width.
    float agentRadius = 0.4f; ///< Half the agent's width.
    float agentHeight = 1;
    float agentClimb = 0.2f; ///< The highest step that is no obstacle.
    /// A path leaves out the turns that are this near to its start. A body that is pulled towards its next turn
    /// slows down as it gets there, and would never quite get past it.
    float cornerReach = 0.4f;

    void Describe(Fields& fields);
};

struct NavMeshSource {
    OrientedBox box;
    bool walkable = true; ///< Whether its top is floor. Every box blocks the space that it fills.
};

enum class NavMeshPathStatus {
    Complete,
    Partial, ///< The path stops short of its goal.
    Invalid, ///< One of the ends is not on the mesh.
};

class NavMeshPath {
public:
    static constexpr int MaxCorners = 512;

    NavMeshPathStatus Status() const { return _status; }
    /// The start, every turn, and the end. None when the path is invalid.
    std::span<const Vector3> Corners() const { return std::span(_corners).first(_count); }

    void Clear();

private:
    friend class NavMesh;

    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    std::array<Vector3, MaxCorners> _corners{};
    int _count = 0;
};

class NavMesh {
public:
    /// Without any room for the agent the mesh is empty. Throws ArgumentError for settings out of range, and for
    /// an area too large for the cell size.
    NavMesh(std::span<const NavMeshSource> sources, const NavMeshSettings& settings);
    ~NavMesh();

    /// The point of the mesh nearest to `point`, if it is within `maxDistance`, which may be infinite.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;
    /// Each end is first moved onto the mesh, by no more than the agent's height plus its radius.
    /// Returns false when the path is invalid.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;

private:
    class Graph;

    NavMeshSettings _settings;
    std::unique_ptr<Graph> _graph; ///< None when the mesh is empty.
};

} // namespace Quorvane
