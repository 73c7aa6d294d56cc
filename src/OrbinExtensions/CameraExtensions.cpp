/*
 * Converts points between world, screen, viewport and canvas coordinates, and decides whether a
 * camera sees something. Both CanSee overloads lead to one test of a single viewport point, while
 * the renderer check compares bounds with the frustum. The way from the viewport back to the world
 * goes through angles, which become offsets at a given depth.
 */
#include "OrbinExtensions/CameraExtensions.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane::Extensions {

Vector3 CameraExtensions::WorldToScreenSpace(const Camera& camera, const Canvas& targetCanvas, Vector3 worldPos) {
    return targetCanvas.ScreenToWorld(camera.WorldToScreenPoint(worldPos));
}

bool CameraExtensions::CanSee(const Handle<Camera>& camera, const Handle<SceneObject>& transform) {
    return TransformExtensions::IsVisibleToCamera(transform, camera);
}

bool CameraExtensions::CanSee(const Handle<Camera>& camera, Vector3 pos) {
    return Vector3Extensions::IsVisibleToCamera(pos, camera);
}

// Measured along the camera's own z axis, not in a straight line, so the result fits zDepth in
// ViewportToWorldPlanePoint.
float CameraExtensions::CameraToPointDepth(const Camera& cam, Vector3 point) {
    return cam.Owner().InverseTransformPoint(point).z;
}

// The width of a view grows with the tangent, not with the angle: 45 degrees at a proportion of 2
// gives about 63.4, not 90.
float CameraExtensions::AngleProportion(float angle, float proportion) {
    return glm::degrees(std::atan(std::tan(glm::radians(angle)) * proportion));
}

Vector2 CameraExtensions::ViewportPointToAngle(const Camera& camera, Vector2 viewportCord) {
    const float vertical = camera.FieldOfView() / 2;
    const Vector2 halfAngles(AngleProportion(vertical, camera.Aspect()), vertical);
    // With a field of view of 90 and an aspect of 2, the corner (1, 1) gives atan(2) and atan(1),
    // about 1.11 and 0.79.
    return glm::atan((viewportCord - 0.5f) * 2.0f * glm::tan(glm::radians(halfAngles)));
}

Vector3 CameraExtensions::ViewportToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 viewportCord) {
    // The tangents undo the arctangents and give x and y at depth 1. For that same corner, a
    // zDepth of 10 gives (20, 10, 10) in the camera's space.
    return camera.Owner().TransformPoint(Vector3(glm::tan(ViewportPointToAngle(camera, viewportCord)), 1) * zDepth);
}

Vector3 CameraExtensions::ScreenToWorldPlanePoint(const Camera& camera, float zDepth, Vector3 screenCoord) {
    // Every camera covers the whole screen, so this one's viewport is the main camera's.
    return ViewportToWorldPlanePoint(camera, zDepth, camera.ScreenToViewportPoint(screenCoord));
}

void CameraExtensions::Shake(Camera& cam) {
    constexpr float Seconds = 0.125f;
    SceneObject& object = cam.Owner();
    // The position to return to is read during setup; read inside the callback, it would be
    // wherever the shake had left the object.
    Tweens::ShakePosition(object, Seconds, {.strength = 0.125f, .vibrato = 75, .randomness = 90})
        .OnComplete([&object, home = object.Position()] { Tweens::Move(object, home, Seconds); });
}

Vector2 ComponentExtensions::WorldToCanvas(const Canvas& canvas, Vector3 worldPosition, const Camera* camera) {
    camera = camera ? camera : Camera::Main();
    if (!camera)
        throw InvalidOperationError("There is no main camera.");
    // Subtracting 0.5 puts the origin at the centre: (0.75, 0.5) on an 800 by 600 canvas gives
    // (200, 0).
    return (Vector2(camera->WorldToViewportPoint(worldPosition)) - 0.5f) * RectTransform::Of(canvas.Owner()).Size();
}

Vector2 ComponentExtensions::WorldToRootCanvas(const Canvas& canvas, Vector3 worldPosition, const Camera* camera) {
    return WorldToCanvas(canvas.RootCanvas(), worldPosition, camera);
}

bool Vector3Extensions::IsVisibleToCamera(Vector3 pos, const Handle<Camera>& camera) {
    if (!camera)
        return false;
    const Vector3 point = camera->WorldToViewportPoint(pos);
    // Without the depth test, a point behind the camera could pass, since it can project into the
    // same 0 to 1 range.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

bool TransformExtensions::IsVisibleToCamera(const Handle<SceneObject>& transform, const Handle<Camera>& camera) {
    return transform && Vector3Extensions::IsVisibleToCamera(transform->Position(), camera);
}

// Unlike the point tests, this accepts an object whose centre is out of view as long as its bounds
// reach into the frustum.
bool RendererExtensions::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.GetFrustum().Intersects(renderer.WorldBounds());
}

} // namespace Quorvane::Extensions
