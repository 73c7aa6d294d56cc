// While it is enabled, draws one line around the meshes on its object and below it. They need smooth normals.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class Outline final : public Component {
public:
    Color GetColor() const { return _color; }
    /// In world units.
    float Width() const { return _width; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    Color _color;
    float _width = 0.06f;
    RenderLink<Outline> _link{*this};
};

} // namespace Quorvane
