// The sun, shining along its object's forward axis, and the ambient light. The one enabled last lights the scene.
#pragma once

#include "Engine/Rendering/RenderFrame.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class DirectionalLight final : public Component {
public:
    Lighting GetLighting() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    // A warm sun and a cool sky, which together leave a face that is turned upwards at about its own colour.
    Lighting _lighting{.color = {0.42f, 0.39f, 0.27f},
                       .sky = {0.68f, 0.70f, 0.82f},
                       .ground = {0.55f, 0.50f, 0.62f},
                       .shadowStrength = 0.8f};
    RenderLink<DirectionalLight> _link{*this};
};

} // namespace Quorvane
