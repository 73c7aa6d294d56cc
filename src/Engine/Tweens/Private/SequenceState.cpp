/*
 * Plays other tweens along one time line. `Add` fixes each step's start, `Show` turns progress and
 * loop into a position, and `MoveTo` seeks the steps to that position less their own start, which
 * is negative for steps still to come. The sequence shares ownership of its steps and kills them
 * with itself.
 */
#include "Engine/Tweens/Private/SequenceState.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Detail {

SequenceState::SequenceState() : TweenState(0) {
    settings.ease = Ease::Linear;
}

void SequenceState::Add(std::shared_ptr<TweenState> tween, bool joins) {
    if (_hasStarted || IsNested())
        throw InvalidOperationError("A sequence takes no more steps once it has started or is part of another.");
    if (tween.get() == this || tween->IsNested() || !std::isfinite(tween->TotalDuration()))
        throw ArgumentError("A sequence cannot take itself, an endless tween or a part of a sequence.", "tween");

    // Appending A of 1 s, joining B of 2 s and appending C gives the starts 0, 0 and 2.
    if (!joins)
        _lastAppended = _duration;
    _duration = std::max(_duration, _lastAppended + tween->TotalDuration());
    tween->_isNested = true;
    _steps.push_back({_lastAppended, std::move(tween)});
}

void SequenceState::Show(float progress, double loop) {
    if (loop != _loop) {
        // The loop that is left gets its ending, however long the frame was.
        const bool isYoyo = settings.loopType == LoopType::Yoyo;
        const bool goesOn = loop > _loop;
        const bool wasBackwards = isYoyo && std::fmod(_loop, 2) == 1;
        // A Yoyo going from loop 0 to 1 ends at `_duration`, from 1 to 2 at 0.
        if (!MoveTo(goesOn != wasBackwards ? _duration : 0))
            return;
        if (goesOn && !isYoyo)
            ShowStart(false);
        // Set after `ShowStart`, which puts it back to 0.
        _loop = loop;
    }
    MoveTo(Clamp01(progress) * _duration);
}

bool SequenceState::MoveTo(double position) {
    const unsigned revision = _revision;
    // Where two steps write the same value, the one nearer to the position must write last.
    const bool isBackwards = position < _position;
    _position = position;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const Step& step = _steps[isBackwards ? _steps.size() - 1 - i : i];
        step.tween->Seek(position - step.start);
        // A step's callback may rewind or kill the sequence, and the remaining steps must not
        // follow the old position. A pause leaves the revision alone, so the move is finished.
        if (_revision != revision || !IsAlive())
            return false;
    }
    return true;
}

void SequenceState::ShowStart(bool isAtStart) {
    _position = 0;
    _loop = 0;
    // From last to first, so that the earliest step's start value is the one left standing.
    for (std::size_t i = _steps.size(); i-- > 0;)
        _steps[i].tween->Reset(isAtStart && _steps[i].start == 0);
}

void SequenceState::OnKilled() {
    for (const Step& step : _steps)
        step.tween->Kill();
}

} // namespace Quorvane::Detail
