#pragma once

#include "Engine/Core/Handle.h"

namespace Quorvane {

class Camera;
class CameraBrain;
class VirtualCamera;

class ICameraService {
public:
    virtual ~ICameraService() = default;

    virtual Handle<Camera> UICamera() const = 0;
    virtual void SetUICamera(Handle<Camera> camera) = 0;
    /// Empty until a camera has registered itself.
    virtual Handle<Camera> MainCamera() const = 0;
    virtual void SetMainCamera(Handle<Camera> camera) = 0;
    virtual Handle<CameraBrain> MainCameraBrain() = 0;
    virtual void SetMainCameraBrain(Handle<CameraBrain> brain) = 0;

    /// Enables the target in place of the active virtual camera. Without a target nothing changes.
    virtual void SetActiveCamera(Handle<VirtualCamera> targetVirtualCamera) = 0;
    virtual void CloseActiveCamera() = 0;
};

} // namespace Quorvane
