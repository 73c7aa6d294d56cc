#pragma once

#include "ApplicationContext/Contracts/ICameraService.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"

namespace Quorvane::CameraSystem {

class CameraServiceSettings final : public Asset {
public:
    AssetRef<NoiseProfile> noiseSettings;

    void Describe(Fields& fields) override;
};

class CameraService final : public ICameraService {
public:
    /// Takes the camera that the scene binds as "UICamera".
    void Inject(Injector& injector);

    Handle<Camera> UICamera() const override { return _uiCamera; }
    void SetUICamera(Handle<Camera> camera) override { _uiCamera = std::move(camera); }
    Handle<Camera> MainCamera() const override { return _mainCamera; }
    void SetMainCamera(Handle<Camera> camera) override { _mainCamera = std::move(camera); }
    /// Looked up once, and kept for as long as it exists, even if the main camera changes.
    Handle<CameraBrain> MainCameraBrain() override;
    void SetMainCameraBrain(Handle<CameraBrain> brain) override { _mainCameraBrain = std::move(brain); }

    Handle<VirtualCamera> ActiveVirtualCamera() const { return _activeVirtualCamera; }
    void SetActiveCamera(Handle<VirtualCamera> targetVirtualCamera) override;
    void CloseActiveCamera() override;

private:
    Handle<Camera> _uiCamera;
    Handle<Camera> _mainCamera;
    Handle<CameraBrain> _mainCameraBrain;
    Handle<VirtualCamera> _activeVirtualCamera;
};

} // namespace Quorvane::CameraSystem
