// Placing scene objects and walking their trees. Positions are in world space unless a name says local.
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Scene/SceneManager.h"

namespace Quorvane::Extensions::TransformExtensions {

void SetX(SceneObject& transform, float x);
void SetY(SceneObject& transform, float y);
void SetZ(SceneObject& transform, float z);
void SetXY(SceneObject& transform, float x, float y);
void SetXY(SceneObject& transform, Vector2 xy);
void SetXZ(SceneObject& transform, float x, float z);
void SetXZ(SceneObject& transform, Vector2 xz);
void AddToPosition(SceneObject& transform, Vector3 vector);
Quorvane::Pose Pose(const SceneObject& transform);
Quorvane::Pose LocalPose(const SceneObject& transform);
/// To the world's origin, unturned and unscaled within its parent.
void ResetTransformation(SceneObject& trans);
/// Moves the parent to the middle of its children, which stay where they are. Without children nothing changes.
void CenterOnChildren(SceneObject& aParent);
/// In the local space of the root canvas above it; zero when there is none.
Vector3 GetRootCanvasPosition(const SceneObject& transform);

/// "/Level/Purses/Red"; empty for null.
std::string GetLongName(const SceneObject* transform);
std::vector<SceneObject*> GetChildren(const SceneObject& transform);
/// For the whole tree.
void SetLayer(SceneObject& root, Layer layer);
/// At the end of the frame, the last child first.
void DestroyChildren(SceneObject& transform);
void DestroyChildrenImmediate(SceneObject& transform);
/// There is no editor, so the application is always playing and this is DestroyChildren.
void DestroyChildrenRelative(SceneObject& transform);
/// Whether it is part of a template, and not of a scene.
bool IsTemplate(const SceneObject& transform);

/// Every active T, in any scene, that is at most `proximity` away.
template <class T>
std::vector<T*> GetObjectsWithinProximity(const SceneObject& transform, float proximity) {
    std::vector<T*> near = transform.GetScene().Manager().FindAll<T>();
    std::erase_if(near,
                  [&](T* other) { return glm::distance(other->Owner().Position(), transform.Position()) > proximity; });
    return near;
}

} // namespace Quorvane::Extensions::TransformExtensions
