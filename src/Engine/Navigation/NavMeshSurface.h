// Builds a navigation mesh from the box colliders on and below its object, and offers it to Navigation for as long
// as it is enabled. Colliders count by their layer alone, triggers too. The mesh does not follow later changes.
#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

namespace Quorvane {

class Navigation;

class NavMeshSurface final : public Component {
public:
    /// The tops of the colliders on `walkable` layers are floor; those on `obstacles` layers only stand in the way.
    void SetLayers(LayerMask walkable, LayerMask obstacles);

    /// Builds at once, from the enabled colliders. If it throws, the former mesh stays.
    void BuildNavMesh();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnEnable() override { Offer(); }
    void OnDisable() override { Withdraw(); }

    void Offer();
    void Withdraw();

    LayerMask _walkableLayers = LayerMask::Of(DefaultLayer);
    LayerMask _obstacleLayers;
    NavMeshSettings _settings;

    Handle<Navigation> _navigation;
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace Quorvane
