/*
 * Keeps a press as a depth from 0 to 1 and turns it into a smaller, tinted look. The pointer
 * handlers set the held flag and the depth, Tick lets the depth sink once nothing holds the
 * button, and Affect only reads it.
 */
#include "Engine/UI/Button.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {
namespace {

constexpr float ReleaseSeconds = 0.12f;

} // namespace

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("pressedScale", _pressedScale).Add("pressedTint", _pressedTint).Add("onClick", _clicked);
}

// All the way at once, so that even the quickest tap is seen.
void Button::OnPointerDown(const PointerEvent&) {
    _held = IsUsable();
    if (_held)
        _depth = 1;
}

void Button::OnPointerUp(const PointerEvent&) {
    _held = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable())
        _clicked.Raise();
}

void Button::OnDisable() {
    _held = false;
    _depth = 0;
}

void Button::Tick() {
    // Unscaled time lets the button recover while game time stands still. A frame of 0.03 s takes
    // off a quarter.
    if (!_held && _depth > 0)
        _depth = Clamp01(_depth - Ui().GetTime().UnscaledDelta() / ReleaseSeconds);
}

void Button::Affect(UiState& state) const {
    Selectable::Affect(state);
    if (_depth == 0)
        return;
    const float eased = _depth * _depth;
    const float scale = Lerp(1.0f, _pressedScale, eased);
    const Vector2 center = state.ToScreen(Owner()) * Vector3(GetRectTransform().GetRect().Center(), 1);
    // The shift keeps the centre in place: with a centre at 100 and a scale of 0.94, 94 + 6 is 100
    // again.
    state.screenEffect *= glm::mat3({scale, 0, 0}, {0, scale, 0}, {center * (1 - scale), 1});
    state.tint = state.tint * Lerp(Colors::White, _pressedTint, eased);
}

} // namespace Quorvane
