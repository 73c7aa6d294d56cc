// A MeshFilter says which mesh an object has, and a MeshRenderer on the same object draws it.
#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Quorvane {

class MeshFilter final : public Component {
public:
    const AssetRef<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(AssetRef<Mesh> mesh);
    /// A mesh to edit for this object alone: the first call swaps the shared one for a copy. Empty without a mesh.
    const AssetRef<Mesh>& OwnMesh();

    void Describe(Fields& fields) override;

private:
    AssetRef<Mesh> _mesh;
    bool _isOwn = false;
};

class MeshRenderer final : public Renderer {
public:
    /// With none, the mesh is drawn as plain white plastic.
    const AssetRef<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(AssetRef<Material> material) { _material = std::move(material); }

    /// Only opaque meshes cast shadows.
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override;

private:
    void Submit(FrameBuilder& builder, DrawItem item) const override;
    const Mesh* FindMesh() const;

    AssetRef<Material> _material;
    bool _castsShadows = true;
    bool _receivesShadows = true;
    mutable Handle<MeshFilter> _filter;
};

} // namespace Quorvane
