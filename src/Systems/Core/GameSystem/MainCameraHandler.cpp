/*
 * Keeps the board in view by moving the camera's object and choosing its field of view. OnCreate
 * must have stored the camera and its authored position before a level is framed. Framing also
 * records the aspect it used, and Tick compares that with the present one to know when to frame
 * again.
 */
#include "Systems/Core/GameSystem/MainCameraHandler.h"

#include "ApplicationContext/Contracts/ICameraService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Mapping.h"
#include "Systems/_Game/SlotSystem/SlotService.h"

namespace Quorvane::GameSystem {

Camera& MainCameraHandler::GetCamera() const {
    return *_camera;
}

void MainCameraHandler::OnLoadLevel() {
    Bounds board = _slotService->SlotBounds();
    // Extents reach from the centre to one side, so a margin of 1 makes the board 2 wider.
    board.extents += _margin;
    Owner().SetPosition({board.center.x + _basePosition.x, _basePosition.y, board.center.z + _basePosition.z});

    const float aspect = *(_framedAspect = GetCamera().Aspect());
    float tangent = 0;
    for (const Vector3 corner : board.Corners()) {
        const Vector3 seen = Owner().InverseTransformPoint(corner);
        // A corner level with the camera or behind it has no usable tangent. The object has moved
        // by then, but the field of view stays as it was.
        if (seen.z <= 0.0001f)
            return;
        // The field of view is vertical, so a sideways offset is divided by the aspect. At depth
        // 10 and aspect 0.5, a corner 3 up needs 0.3 and one 4 aside needs 0.8; the larger wins,
        // and with a padding of 1 the angle is about 77 degrees.
        tangent = std::max({tangent, std::abs(seen.y) / seen.z, std::abs(seen.x) / (aspect * seen.z)});
    }
    GetCamera().SetFieldOfView(std::max(_minFov, std::min(glm::degrees(2 * std::atan(tangent * _padding)), _maxFov)));
}

void MainCameraHandler::Tick() {
    // Empty until a level has been framed, so the slots are not asked for their bounds before
    // that.
    if (_framedAspect && _framedAspect != GetCamera().Aspect())
        OnLoadLevel();
}

void MainCameraHandler::Describe(Fields& fields) {
    fields.Add("margin", _margin).Add("padding", _padding).Add("minFov", _minFov).Add("maxFov", _maxFov);
}

void MainCameraHandler::Inject(Injector& injector) {
    injector.Fill(_slotService, _cameraService);
}

void MainCameraHandler::OnCreate() {
    _camera = &Owner().Require<Camera>();
    // Taken once, before any framing moves the object; read later, it would add one board's offset
    // to the next.
    _basePosition = Owner().Position();
}

void MainCameraHandler::OnEnable() {
    _cameraService->SetMainCamera(_camera);
}

void MainCameraHandler::OnDisable() {
    _cameraService->SetMainCamera({});
}

} // namespace Quorvane::GameSystem
