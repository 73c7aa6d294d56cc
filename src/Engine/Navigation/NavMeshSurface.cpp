/*
 * Collects the boxes of the colliders, bakes them and keeps Navigation's list of raw mesh pointers
 * in step with the mesh owned here.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void NavMeshSurface::SetLayers(LayerMask walkable, LayerMask obstacles) {
    _walkableLayers = walkable;
    _obstacleLayers = obstacles;
}

void NavMeshSurface::BuildNavMesh() {
    std::vector<NavMeshSource> sources;
    for (const BoxCollider* collider : Owner().FindAllInChildren<BoxCollider>()) {
        const Layer layer = collider->Owner().GetLayer();
        // A layer in both masks counts as an obstacle.
        const bool obstacle = _obstacleLayers.Contains(layer);
        if (collider->IsEnabled() && (obstacle || _walkableLayers.Contains(layer)))
            sources.push_back({collider->WorldBox(), !obstacle});
    }
    auto mesh = std::make_unique<NavMesh>(sources, _settings);
    // Withdraw finds the entry by the old pointer, so it must run before _mesh is replaced, or
    // Navigation would keep a pointer to a deleted mesh.
    Withdraw();
    _mesh = std::move(mesh);
    Offer();
}

void NavMeshSurface::Describe(Fields& fields) {
    fields.Add("walkableLayers", _walkableLayers).Add("obstacleLayers", _obstacleLayers);
    _settings.Describe(fields);
}

void NavMeshSurface::Inject(Injector& injector) {
    injector.Fill(_navigation);
}

void NavMeshSurface::Offer() {
    if (_mesh && IsActiveAndEnabled())
        _navigation->_meshes.push_back(_mesh.get());
}

void NavMeshSurface::Withdraw() {
    // Without a mesh this removes nothing, as Offer does not list null.
    if (_navigation)
        std::erase(_navigation->_meshes, _mesh.get());
}

} // namespace Quorvane
