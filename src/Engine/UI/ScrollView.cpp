/*
 * Moves the content behind a viewport by drags, the wheel and flings. These all go through MoveBy,
 * which keeps the content within its limits. Drags also measure _velocity, which Tick plays out
 * and slows down once the finger has lifted; the wheel, a set position or disabling the view stops
 * it.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {
namespace {

constexpr float UnitsPerNotch = 120;
constexpr float SpeedKeptAfterASecond = 0.05f;
constexpr float SlowestSpeed = 5;
/// How much one frame's movement counts towards the speed of a fling.
constexpr float SpeedBlend = 0.4f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", _content)
        .Add("viewport", _viewport)
        .Add("horizontal", _horizontal)
        .Add("vertical", _vertical);
}

void ScrollView::OnCreate() {
    if (!Viewport().Owner().Find<RectClip>())
        Viewport().Owner().Add<RectClip>();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

// The box is in the space of the content's parent and takes in its scale but not its rotation.
// MoveBy compares it directly with the viewport's rectangle, so the two must share that space.
Rect ScrollView::ContentBox() const {
    if (!_content)
        return Viewport().GetRect();
    const Vector2 position = _content->Owner().LocalPosition();
    const Vector2 scale = _content->Owner().LocalScale();
    return Rect::Between(position + _content->GetRect().Min() * scale, position + _content->GetRect().Max() * scale);
}

void ScrollView::MoveBy(Vector2 offset) {
    if (!_content)
        return;
    const Rect view = Viewport().GetRect();
    const Rect box = ContentBox();
    const Vector2 least = view.Max() - box.Max();
    const Vector2 most = view.Min() - box.Min();
    // For content smaller than the view, least exceeds most, and the outer call wins. With a view
    // of 0 to 100 and content of 0 to 60 they are 40 and 0: x takes 0 and stays left, y takes 40
    // and goes to the top. Swapping min and max would change that.
    const Vector3 allowed{_horizontal ? std::min(std::max(offset.x, least.x), most.x) : 0,
                          _vertical ? std::max(std::min(offset.y, most.y), least.y) : 0, 0};
    _content->Owner().SetLocalPosition(_content->Owner().LocalPosition() + allowed);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 hidden = HiddenSize();
    const Vector2 passed = Viewport().GetRect().Min() - ContentBox().Min();
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    _velocity = {0, 0};
    // Content moves against the position: going from 0.25 to 0.75 with 200 hidden shifts it by
    // -100.
    MoveBy((NormalizedPosition() - Vector2(Clamp01(position.x), Clamp01(position.y))) * HiddenSize());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const SceneObject& viewport = Viewport().Owner();
    const Vector2 offset =
        ScreenToLocal(viewport, event.position) - ScreenToLocal(viewport, event.position - event.delta);
    if (!std::exchange(_dragging, true))
        _velocity = {0, 0};
    // A frame without time would divide by zero. From rest, two frames at 1000 units a second give
    // 400 and then 640, so one jerky frame does not decide the fling.
    if (const float seconds = Ui().GetTime().UnscaledDelta(); seconds > 0)
        _velocity = Lerp(_velocity, offset / seconds, SpeedBlend);
    MoveBy(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _velocity = {0, 0};
    // A view that scrolls only sideways also follows the vertical wheel.
    MoveBy((_vertical ? -event.delta : Vector2(event.delta.y - event.delta.x, 0)) * UnitsPerNotch);
}

// Also at rest, since the content or the viewport may have changed size.
void ScrollView::Tick() {
    if (_dragging)
        return;
    const float seconds = Ui().GetTime().UnscaledDelta();
    // The power makes the slowdown independent of the frame rate: two frames of half a second keep
    // about 0.224 each, together 0.05. At 5 units a second or less it stops outright.
    _velocity *= glm::length(_velocity) > SlowestSpeed ? std::pow(SpeedKeptAfterASecond, seconds) : 0;
    MoveBy(_velocity * seconds);
}

} // namespace Quorvane
