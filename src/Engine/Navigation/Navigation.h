// Finds places and ways on the meshes of the enabled navigation surfaces. Without one, every query fails.
#pragma once

#include "Engine/Navigation/NavMesh.h"

#include <vector>

namespace Quorvane {

class Navigation {
public:
    /// The nearest point of any mesh, if it is within `maxDistance`, which may be infinite.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;
    /// A path keeps to one mesh: the first that has both ends. Returns false when the path is invalid.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;

private:
    friend class NavMeshSurface;

    std::vector<const NavMesh*> _meshes;
};

} // namespace Quorvane
