// What a camera sees, and where that is on a canvas. Angles are degrees unless radians are named.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

namespace Quorvane {
class Camera;
class Canvas;
class Renderer;
class SceneObject;
} // namespace Quorvane

namespace Quorvane::Extensions {

namespace CameraExtensions {
/// The world position, on the canvas's plane, that covers `worldPos` as the camera sees it.
Vector3 WorldToScreenSpace(const Camera& camera, const Canvas& targetCanvas, Vector3 worldPos);
bool CanSee(const Handle<Camera>& camera, const Handle<SceneObject>& transform);
bool CanSee(const Handle<Camera>& camera, Vector3 pos);
float CameraToPointDepth(const Camera& cam, Vector3 point);
/// The angle whose tangent is `proportion` times that of `angle`.
float AngleProportion(float angle, float proportion);
/// In radians from the camera's axis.
Vector2 ViewportPointToAngle(const Camera& camera, Vector2 viewportCord);
Vector3 ViewportToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 viewportCord);
Vector3 ScreenToWorldPlanePoint(const Camera& camera, float zDepth, Vector3 screenCoord);
/// A quarter of a second, after which the camera is back where it was.
void Shake(Camera& cam);
} // namespace CameraExtensions

namespace ComponentExtensions {
/// In the canvas's units, from its centre. Without a camera the main one is used, and there must be one.
Vector2 WorldToCanvas(const Canvas& canvas, Vector3 worldPosition, const Camera* camera = nullptr);
Vector2 WorldToRootCanvas(const Canvas& canvas, Vector3 worldPosition, const Camera* camera = nullptr);
} // namespace ComponentExtensions

// These are false when either handle is empty. The edges of the view count as inside.
namespace Vector3Extensions {
bool IsVisibleToCamera(Vector3 pos, const Handle<Camera>& camera);
}
namespace TransformExtensions {
bool IsVisibleToCamera(const Handle<SceneObject>& transform, const Handle<Camera>& camera);
}

namespace RendererExtensions {
bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);
}

} // namespace Quorvane::Extensions
