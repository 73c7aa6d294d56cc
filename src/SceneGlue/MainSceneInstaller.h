// Binds what the game scene itself provides: the signal bus, the application service, and under the ids
// "MainCamera", "UICamera" and "MainSceneCanvas" those of its objects that systems ask for.
#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane {

class Camera;
class Canvas;

class MainSceneInstaller final : public Component, public IInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Handle<Camera> _mainCamera;
    Handle<Camera> _uiCamera;
    Handle<Canvas> _canvas;
};

} // namespace Quorvane
