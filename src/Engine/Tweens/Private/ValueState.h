// A tween of one value, from where it stands to an end value.
#pragma once

#include "Engine/Tweens/Private/TweenState.h"
#include "Engine/Tweens/Tweens.h"

namespace Quorvane::Detail {

class ValueState final : public TweenState {
public:
    ValueState(TweenedProperty property, TweenValue end, float seconds);

    void From(TweenValue start) override;

private:
    void Show(float progress, double loop) override;
    void ShowStart(bool isAtStart) override;
    Vector4 EndFrom(Vector4 start) const;

    TweenedProperty _property;
    std::optional<Vector4> _start;
    Vector4 _end;
};

} // namespace Quorvane::Detail
