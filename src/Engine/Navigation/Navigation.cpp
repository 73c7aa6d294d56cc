/*
 * Puts queries to the offered meshes in turn, in the order in which they were added.
 */
#include "Engine/Navigation/Navigation.h"

#include <algorithm>

namespace Quorvane {

std::optional<Vector3> Navigation::SamplePosition(Vector3 point, float maxDistance) const {
    std::optional<Vector3> nearest;
    for (const NavMesh* mesh : _meshes) {
        if (const auto found = mesh->SamplePosition(point, maxDistance)) {
            nearest = found;
            // Later meshes have to come at least as near as this one to replace it.
            maxDistance = glm::distance(point, *found);
        }
    }
    return nearest;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Without meshes, nothing else would reset the path.
    path.Clear();
    return std::ranges::any_of(_meshes, [&](const NavMesh* mesh) { return mesh->CalculatePath(from, to, path); });
}

} // namespace Quorvane
