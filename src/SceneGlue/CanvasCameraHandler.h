#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane {

class Camera;

/// Gives the canvas on its object the scene's camera for the user interface.
class CanvasCameraHandler final : public Component {
public:
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;

    Handle<Camera> _uiCamera;
};

} // namespace Quorvane
