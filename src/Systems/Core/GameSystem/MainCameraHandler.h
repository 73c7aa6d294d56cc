#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class Camera;
class ICameraService;
class Screen;

namespace ShapeSystem {
class SlotService;
}

namespace GameSystem {

/// Registers the camera on its object as the main one, and frames the board with it.
class MainCameraHandler final : public Component, public ITickable {
public:
    Camera& GetCamera() const;
    /// Moves over the board's centre, at the same height, and opens the view until the whole board fits.
    void OnLoadLevel();

    /// Frames the board again when the window changes its shape.
    void Tick() override;
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Added to each side of the slots, in cells: room for the walls and for the display above them.
    Vector3 _margin{0};
    /// A factor on the tangent of the half-angle that is needed.
    float _padding = 1;
    float _minFov = 1;
    float _maxFov = 179;
    Vector3 _basePosition{0};
    std::optional<float> _framedAspect;
    Handle<ShapeSystem::SlotService> _slotService;
    Handle<ICameraService> _cameraService;
    Handle<Camera> _camera;
};

} // namespace GameSystem

} // namespace Quorvane
