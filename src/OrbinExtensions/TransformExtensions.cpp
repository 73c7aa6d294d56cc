/*
 * Moves scene objects, reads their poses and walks the trees below them. The axis setters all pass
 * through one helper that reads the world position, swaps the given axes and writes it back.
 * Destroying children likewise goes through one backwards walk, which takes the way of destroying
 * as a parameter. The functions keep no state and act directly on the objects they are given.
 */
#include "OrbinExtensions/TransformExtensions.h"

#include "Engine/UI/Canvas.h"
#include "OrbinExtensions/VectorExtensions.h"

namespace Quorvane::Extensions::TransformExtensions {
namespace {

// An axis without a value keeps its present coordinate; a given 0 is a real value and is set.
void Replace(SceneObject& transform, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    transform.SetPosition(Vector3Extensions::With(transform.Position(), x, y, z));
}

void ForChildrenBackwards(SceneObject& transform, void (SceneObject::*action)()) {
    // The walk uses its own list of pointers, so it does not depend on the object's child list
    // staying unchanged while children are destroyed.
    for (std::vector<SceneObject*> children = GetChildren(transform); !children.empty(); children.pop_back())
        (children.back()->*action)();
}

} // namespace

void SetX(SceneObject& transform, float x) {
    Replace(transform, x, {}, {});
}

void SetY(SceneObject& transform, float y) {
    Replace(transform, {}, y, {});
}

void SetZ(SceneObject& transform, float z) {
    Replace(transform, {}, {}, z);
}

void SetXY(SceneObject& transform, float x, float y) {
    Replace(transform, x, y, {});
}

void SetXY(SceneObject& transform, Vector2 xy) {
    SetXY(transform, xy.x, xy.y);
}

void SetXZ(SceneObject& transform, float x, float z) {
    Replace(transform, x, {}, z);
}

void SetXZ(SceneObject& transform, Vector2 xz) {
    SetXZ(transform, xz.x, xz.y);
}

void AddToPosition(SceneObject& transform, Vector3 vector) {
    transform.SetPosition(transform.Position() + vector);
}

Quorvane::Pose Pose(const SceneObject& transform) {
    return {transform.Position(), transform.Rotation()};
}

Quorvane::Pose LocalPose(const SceneObject& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void ResetTransformation(SceneObject& trans) {
    trans.SetPosition(Vector3(0));
    trans.SetLocalRotation(NoRotation);
    trans.SetLocalScale(Vector3(1));
}

void CenterOnChildren(SceneObject& aParent) {
    // Without children the mean below would divide by zero and give the parent an invalid
    // position.
    if (aParent.Children().empty())
        return;
    Vector3 sum(0);
    for (const auto& child : aParent.Children())
        sum += child->Position();
    // The shift is worked out before anything moves. With the parent at 0 and children at 2 and 6
    // it is 4: moving the parent carries the children to 6 and 10, and the loop takes them back by
    // 4.
    const Vector3 shift = sum / static_cast<float>(aParent.Children().size()) - aParent.Position();
    AddToPosition(aParent, shift);
    for (const auto& child : aParent.Children())
        AddToPosition(*child, -shift);
}

Vector3 GetRootCanvasPosition(const SceneObject& transform) {
    // The canvas found may be nested in another, so the conversion goes through its root.
    const Canvas* canvas = transform.FindInParent<Canvas>();
    return canvas ? canvas->RootCanvas().Owner().InverseTransformPoint(transform.Position()) : Vector3(0);
}

std::string GetLongName(const SceneObject* transform) {
    // The recursion ends at the null parent of a root, whose empty name gives the path its leading
    // slash.
    return transform ? GetLongName(transform->Parent()) + "/" + transform->Name() : "";
}

// The list is a snapshot of direct children in their order. The object still owns them, so a
// pointer is good only while its child lives.
std::vector<SceneObject*> GetChildren(const SceneObject& transform) {
    std::vector<SceneObject*> children;
    for (const auto& child : transform.Children())
        children.push_back(child.get());
    return children;
}

void SetLayer(SceneObject& root, Layer layer) {
    for (SceneObject* object : root.Tree())
        object->SetLayer(layer);
}

void DestroyChildren(SceneObject& transform) {
    ForChildrenBackwards(transform, &SceneObject::Destroy);
}

void DestroyChildrenImmediate(SceneObject& transform) {
    ForChildrenBackwards(transform, &SceneObject::DestroyImmediately);
}

void DestroyChildrenRelative(SceneObject& transform) {
    DestroyChildren(transform);
}

bool IsTemplate(const SceneObject& transform) {
    return !transform.IsInScene();
}

} // namespace Quorvane::Extensions::TransformExtensions
