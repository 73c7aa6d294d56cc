#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane {

class Camera;
class Canvas;

/// Gives a canvas the scene's camera for the user interface: the one on its object unless another is set.
class CanvasCameraHandler final : public Component {
public:
    void Inject(Injector& injector) override;

    Canvas& GetCanvas();
    void SetCanvas(Canvas& canvas);

private:
    void OnCreate() override;

    Handle<Canvas> _canvas;
    Handle<Camera> _uiCamera;
};

} // namespace Quorvane
