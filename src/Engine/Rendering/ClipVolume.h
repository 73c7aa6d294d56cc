// A box, placed by its object, inside which things on certain layers are not drawn: they vanish into it.
//
// An object counts as being on its own layer and on those of all objects above it. A renderer that reaches into several
// volumes is cut by the one that holds most of it, and casts no shadow and has no outline while it is cut.
#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

namespace Quorvane {

class ClipVolume final : public Component {
public:
    LayerMask ClippedLayers() const { return _layers; }
    void SetClippedLayers(LayerMask layers) { _layers = layers; }

    /// Takes the cube from -1 to 1 to the box in the world.
    Matrix4 CubeToWorld() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    LayerMask _layers;
    Vector3 _center{0};
    Vector3 _size{1};
    RenderLink<ClipVolume> _link{*this};
};

} // namespace Quorvane
