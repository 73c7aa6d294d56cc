/*
 * Writes one property through its `get` and `set`. The start is read at the first `Show` unless
 * `From` gave it, and is kept from then on, so loops and restarts run from the same value.
 */
#include "Engine/Tweens/Private/ValueState.h"

namespace Quorvane::Detail {

ValueState::ValueState(TweenedProperty property, TweenValue end, float seconds)
    : TweenState(seconds, property.target), _property(std::move(property)), _end(end.components) {}

void ValueState::From(TweenValue start) {
    _start = start.components;
    _property.set(start);
}

void ValueState::Show(float progress, double loop) {
    if (!_start)
        _start = _property.get().components;
    if (settings.loopType == LoopType::Incremental)
        progress += static_cast<float>(loop);
    const Vector4 end = EndFrom(*_start);
    // Progress 1 takes the end itself, free of rounding in the interpolation.
    const Vector4 value = progress == 1 ? end : Lerp(*_start, end, progress);
    _property.set(settings.isSnapping ? glm::round(value) : value);
}

void ValueState::ShowStart(bool isAtStart) {
    if (_hasStarted || isAtStart)
        Show(0, 0);
}

Vector4 ValueState::EndFrom(Vector4 start) const {
    if (settings.isRelative)
        return start + _end;
    // Takes the shorter way round: from 10 to 350, (350 - 10) / 360 rounds to 1 and the end
    // becomes -10.
    return _property.wrapsAround ? _end - 360.0f * glm::round((_end - start) / 360.0f) : _end;
}

} // namespace Quorvane::Detail
