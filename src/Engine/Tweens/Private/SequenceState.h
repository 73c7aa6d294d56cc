// A tween whose progress is the time of the tweens in it.
#pragma once

#include "Engine/Tweens/Private/TweenState.h"

#include <vector>

namespace Quorvane::Detail {

class SequenceState final : public TweenState {
public:
    SequenceState();

    void Add(std::shared_ptr<TweenState> tween, bool joins);

private:
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress, double loop) override;
    void ShowStart(bool isAtStart) override;
    void OnKilled() override;
    /// False when a callback has steered the sequence meanwhile.
    bool MoveTo(double position);

    std::vector<Step> _steps; // Fixed once the sequence has started.
    double _lastAppended = 0;
    double _position = 0;
    double _loop = 0;
};

} // namespace Quorvane::Detail
