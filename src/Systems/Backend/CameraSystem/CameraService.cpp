/*
 * Keeps the game's cameras and switches between virtual cameras, with at most one enabled through
 * this service at a time.
 */
#include "Systems/Backend/CameraSystem/CameraService.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::CameraSystem {

void CameraServiceSettings::Describe(Fields& fields) {
    fields.Add("noiseSettings", noiseSettings);
}

void CameraService::Inject(Injector& injector) {
    injector.FillWithId(_uiCamera, "UICamera");
}

Handle<CameraBrain> CameraService::MainCameraBrain() {
    // The brain is searched for again once the kept one is gone; without a main camera the result
    // is empty.
    if (!_mainCameraBrain && _mainCamera)
        _mainCameraBrain = _mainCamera->Owner().Find<CameraBrain>();
    return _mainCameraBrain;
}

void CameraService::SetActiveCamera(Handle<VirtualCamera> targetVirtualCamera) {
    if (!targetVirtualCamera)
        return;
    // Closing comes first, so that setting the camera that is already active leaves it enabled.
    CloseActiveCamera();
    _activeVirtualCamera = std::move(targetVirtualCamera);
    _activeVirtualCamera->SetEnabled(true);
}

void CameraService::CloseActiveCamera() {
    // The handle is kept, so ActiveVirtualCamera still returns the closed camera.
    if (_activeVirtualCamera)
        _activeVirtualCamera->SetEnabled(false);
}

} // namespace Quorvane::CameraSystem
