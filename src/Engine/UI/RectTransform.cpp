/*
 * Keeps a rectangle in step with its parent's. The setters store their value and call Place, which
 * moves the object if its anchor point has shifted and then lets Resize pass a changed rectangle
 * on to the children. While _anchorPoint is set, the object's position is the truth and the
 * anchored position is derived from it; while it is empty, _pendingPosition waits to be applied.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.Find<RectTransform>())
        return *own;
    auto& added = object.Add<RectTransform>();
    added.SetAnchors({0, 0}, {1, 1});
    added.SetOffsets({0, 0}, {0, 0});
    return added;
}

void RectTransform::Describe(Fields& fields) {
    _pendingPosition = AnchoredPosition(); // So that a copy stands where this one does now.
    fields.Add("anchorMin", _anchorMin)
        .Add("anchorMax", _anchorMax)
        .Add("pivot", _pivot)
        .Add("position", _pendingPosition)
        .Add("size", _sizeDelta);
}

// Unlike the other hooks, this one also reaches objects that are switched off.
void RectTransform::Inject(Injector&) {
    Place();
}

void RectTransform::SetSize(Vector2 size) {
    // Place run backwards: for a width of 150 in a parent of 200 with anchors at 0 and 1, the
    // delta is -50.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    const Vector2 max = _rect.Max();
    return {corner(_rect.x, _rect.y), corner(_rect.x, max.y), corner(max.x, max.y), corner(max.x, _rect.y)};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Place();
}

Vector2 RectTransform::AnchoredPosition() const {
    return _anchorPoint ? Vector2(Owner().LocalPosition()) - *_anchorPoint : _pendingPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _pendingPosition = position;
    // Without an anchor point, Place is bound to move the object, and it takes the pending
    // position to do so.
    _anchorPoint.reset();
    Place();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::FixLength(int axis, float length) {
    // The anchors meet at the point that the pivot marks between them, so the anchor point stays
    // put and the object does not move.
    _anchorMin[axis] = _anchorMax[axis] = Lerp(_anchorMin[axis], _anchorMax[axis], _pivot[axis]);
    _sizeDelta[axis] = length;
    Place();
}

void RectTransform::SetSpan(int axis, float start, float length) {
    FixLength(axis, length);
    Vector3 position = Owner().LocalPosition();
    // Written after FixLength, whose Place may move the object too. Start 10, length 40 and pivot
    // 0.5 give 30.
    position[axis] = start + length * _pivot[axis];
    Owner().SetLocalPosition(position);
}

void RectTransform::OnParentChanged(bool keptWorldPlace) {
    // The object already stands right under its new parent. Recording the new anchor point first
    // keeps Place from moving it.
    if (keptWorldPlace && !_takeover)
        _anchorPoint = AnchorPoint(ParentRect());
    Place();
}

void RectTransform::TakeOver(Vector2 size) {
    _pendingPosition = AnchoredPosition();
    _anchorPoint.reset();
    // A repeated call keeps the scale saved by the first, since the current one may no longer be
    // the object's own.
    _takeover = Takeover{size, _takeover ? _takeover->ownScale : Owner().LocalScale()};
    Resize(size);
}

void RectTransform::HandBack() {
    if (!_takeover)
        return;
    Owner().SetLocalPosition({0, 0, 0});
    Owner().SetLocalRotation(NoRotation);
    // The takeover is emptied before Place, which would otherwise only resize. The anchor point is
    // still empty, so Place restores the pending position.
    Owner().SetLocalScale(std::exchange(_takeover, std::nullopt)->ownScale);
    Place();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Owner().Parent() ? Owner().Parent()->Find<RectTransform>() : nullptr;
    return parent ? parent->_rect : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Place(const Rect& parent) {
    if (_takeover) {
        Resize(_takeover->size);
        return;
    }
    if (const Vector2 point = AnchorPoint(parent); _anchorPoint != point) {
        // The anchored position must be read before _anchorPoint changes: if the point goes from
        // 50 to 80, an object at 60 keeps its distance of 10 and lands at 90.
        Owner().SetLocalPosition({point + AnchoredPosition(), Owner().LocalPosition().z});
        _anchorPoint = point;
    }
    Resize(parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta);
}

void RectTransform::Resize(Vector2 size) {
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // An unchanged rectangle ends the recursion here. A new pivot alone changes it, as the
    // rectangle is measured from the pivot.
    if (std::exchange(_rect, rect) == rect)
        return;
    for (const auto& child : Owner().Children()) {
        if (auto* below = child->Find<RectTransform>())
            below->Place(_rect);
    }
}

} // namespace Quorvane
