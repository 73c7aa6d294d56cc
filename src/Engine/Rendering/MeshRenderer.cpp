/*
 * Hands an object's mesh, material, transform and bounds to the frame being built. The renderer
 * holds no mesh itself: bounds and submission both ask FindMesh, which goes through the MeshFilter
 * on the same object.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

#include <utility>

namespace Quorvane {

void MeshFilter::SetSharedMesh(AssetRef<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The new mesh belongs to others too, so the next OwnMesh must copy again.
    _isOwn = false;
}

const AssetRef<Mesh>& MeshFilter::OwnMesh() {
    // Without a mesh the exchange is not reached, so the flag stays false.
    if (_mesh && !std::exchange(_isOwn, true))
        _mesh = std::make_shared<Mesh>(_mesh->Data());
    return _mesh;
}

void MeshFilter::Describe(Fields& fields) {
    fields.Add("mesh", _mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Describe(Fields& fields) {
    fields.Add("material", _material).Add("castsShadows", _castsShadows).Add("receivesShadows", _receivesShadows);
}

void MeshRenderer::Submit(FrameBuilder& builder, DrawItem item) const {
    const Mesh* mesh = FindMesh();
    if (!mesh)
        return;
    // Replaces the whole state, so fields not named here, such as the clip box, return to their
    // defaults.
    item.state = {.mesh = mesh->SharedData(),
                  .surface = _material ? _material->GetSurface() : Surface(),
                  .castsShadows = _castsShadows,
                  .receivesShadows = _receivesShadows};
    item.localToWorld = Owner().LocalToWorld();
    item.color = _material ? _material->GetColor() : Colors::White;
    item.bounds = WorldBounds();
    builder.Add(item);
}

const Mesh* MeshRenderer::FindMesh() const {
    // Searches again for as long as none is found, so a filter may be added later.
    if (!_filter)
        _filter = Owner().Find<MeshFilter>();
    return _filter ? _filter->SharedMesh().get() : nullptr;
}

} // namespace Quorvane
