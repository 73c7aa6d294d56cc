/*
 * Converts points between world, viewport and screen, and builds the matrix and view data for
 * rendering. The conversions and WorldToClip use the same limited lens values and the same content
 * area, so a converted point agrees with where it is drawn. Enabling enlists the camera with the
 * render system, which also answers Main.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane {

namespace {

/// Keeps the projection from collapsing.
constexpr float SmallestLength = 1e-4f;

Rect ViewArea() {
    return RenderSystem::Current().ContentArea();
}

/// Squeezes the clip space of the view area into the part of the screen's that it covers. The rest of the screen
/// still shows the scene, which whatever holds the inset draws over.
Matrix4 ViewAreaToScreenClip(const Rect& area) {
    const Vector2 screen = RenderSystem::Current().ScreenSize();
    const Vector2 scale = area.Size() / screen;
    // On a screen 100 high with an area from 20 to 100, the scale is 0.8 and the centre 0.2, so -1
    // goes to -0.6, which is pixel 20.
    const Vector2 centre = area.Center() / screen * 2.0f - 1.0f;
    return glm::scale(glm::translate(Matrix4(1), {centre, 0}), {scale, 1});
}

} // namespace

Camera* Camera::Main() {
    return RenderSystem::Current().MainCamera();
}

float Camera::FieldOfView() const {
    // std::max returns its first argument when the comparison is false, so with the constant first
    // a NaN becomes 0.01.
    return std::min(std::max(0.01f, _fieldOfView), 179.0f);
}

float Camera::OrthographicSize() const {
    return std::max(SmallestLength, _orthographicSize);
}

float Camera::NearClip() const {
    // A perspective projection needs a near plane ahead of the eye; an orthographic one may start
    // at or behind it.
    return _orthographic ? _nearClip : std::max(SmallestLength, _nearClip);
}

float Camera::FarClip() const {
    return std::max(NearClip() + 0.01f, _farClip);
}

float Camera::Aspect() const {
    const Rect area = ViewArea();
    return area.width / area.height;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    const Vector2 half = HalfSizeAt(local.z);
    // In perspective the half size is 0 at depth 0, where the division has no answer. Behind the
    // camera it is negative, so such points come out mirrored.
    return {half.y != 0 ? Vector2(local) / half * 0.5f + 0.5f : Vector2(0), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local{(Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect area = ViewArea();
    return {(Vector2(screen) - area.Min()) / area.Size(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect area = ViewArea();
    return {area.Min() + Vector2(viewport) * area.Size(), viewport.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 fromCenter = Vector2(ScreenToViewportPoint({screen, 0})) * 2.0f - 1.0f;
    // Perspective rays fan out through a plane at depth 1; orthographic ones run along the forward
    // axis.
    const Vector3 heading{_orthographic ? Vector2(0) : fromCenter * HalfSizeAt(1), 1};
    return {ScreenToWorldPoint({screen, NearClip()}), Owner().Rotation() * glm::normalize(heading)};
}

Matrix4 Camera::WorldToClip() const {
    const Vector2 half = HalfSizeAt(NearClip());
    const Matrix4 projection =
        _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip(), FarClip())
                      : glm::perspectiveLH_NO(glm::radians(FieldOfView()), Aspect(), NearClip(), FarClip());
    // Read from the right: move the camera to the origin, undo its rotation, project, then
    // squeeze. The object's scale plays no part.
    return ViewAreaToScreenClip(ViewArea()) * projection *
           glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

RenderFrame::View Camera::GetView() const {
    return {WorldToClip(), Owner().Position(), Owner().Forward(), Owner().Up(), _orthographic, _backdrop};
}

void Camera::Describe(Fields& fields) {
    fields.Add("main", _mayBeMain).Add("orthographic", _orthographic).Add("fieldOfView", _fieldOfView);
    fields.Add("orthographicSize", _orthographicSize).Add("nearClip", _nearClip).Add("farClip", _farClip);
    fields.Add("layers", _visibleLayers).Add("backdropTop", _backdrop.top).Add("backdropBottom", _backdrop.bottom);
    fields.Add("vignette", _backdrop.vignette);
}

void Camera::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

Vector2 Camera::HalfSizeAt(float depth) const {
    // At 90 degrees, depth 2 and an aspect of 1.5, half the height is 2 and half the width 3.
    return Vector2(Aspect(), 1) *
           (_orthographic ? OrthographicSize() : depth * std::tan(glm::radians(FieldOfView()) / 2));
}

} // namespace Quorvane
