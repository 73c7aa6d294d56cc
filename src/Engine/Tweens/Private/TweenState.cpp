/*
 * Drives a tween's clock. `Advance` and `Complete` go through `SeekOrKill`, while a sequence calls
 * `Seek` on its steps directly; `Seek` then shows the value, calls back and finishes. Since
 * callbacks may steer the same tween, `_revision` is compared after them, and a step that has been
 * overtaken stops.
 */
#include "Engine/Tweens/Private/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Detail {
namespace {

/// Frame times are floats, so thirty sixtieths may fall just short of a half.
constexpr double Tolerance = 1e-6;

void Call(TweenSettings::Callback callback) {
    if (callback && *callback)
        (*callback)();
}

} // namespace

TweenState::TweenState(double duration, Object* target) : _duration(NonNegative(duration)) {
    if (target) {
        _target = Handle<Object>(target);
        _targetKey = *target;
    }
}

bool TweenState::IsAlive() const {
    // An optional without a handle counts as alive; a handle whose object is gone does not.
    return !_isKilled && (!_target || *_target) && (!settings.link || *settings.link);
}

double TweenState::TotalDuration() const {
    return settings.loops == EndlessLoops ? Infinity : settings.delay + _duration * settings.loops;
}

void TweenState::Advance(double seconds) {
    if (!IsAlive())
        Kill();
    else if (_isDue && !_isNested && IsPlaying())
        SeekOrKill(_time + seconds);
}

void TweenState::SetPaused(bool isPaused) {
    if (!_isNested)
        _isPaused = isPaused;
}

void TweenState::Rewind() {
    if (_isNested)
        return;
    _isPaused = true;
    _isDue = false;
    Reset(true);
}

void TweenState::Complete() {
    if (!_isNested && !_isComplete && std::isfinite(TotalDuration()))
        SeekOrKill(TotalDuration());
}

void TweenState::Kill() {
    // The flag is set first, so a kill from within `OnKilled` or a listener does nothing more.
    if (std::exchange(_isKilled, true))
        return;
    ++_revision;
    OnKilled();
    _ended.Raise();
}

void TweenState::SeekOrKill(double time) {
    try {
        Seek(time);
    } catch (...) {
        Kill();
        throw;
    }
}

void TweenState::Seek(double time) {
    if (!IsAlive())
        return Kill();
    const bool isEnd = time >= TotalDuration() - Tolerance;
    // A sequence seeks its steps past their end as well; a completed one neither writes nor calls
    // back again.
    if (isEnd && _isComplete)
        return;
    if (!isEnd && time < settings.delay) {
        if (_hasStarted && _time >= settings.delay)
            Reset(false); // A sequence is running backwards.
        // Set after `Reset`, which puts the time to 0.
        _time = time;
        return;
    }

    const unsigned revision = ++_revision;
    const auto isUndisturbed = [&] { return _revision == revision && IsAlive(); };
    _time = time;
    _isComplete = isEnd;
    ShowAt(time - settings.delay, isEnd);
    if (isUndisturbed())
        Call(settings.onUpdate);
    if (isEnd && isUndisturbed())
        Finish();
}

void TweenState::ShowAt(double time, bool isEnd) {
    const double loops = _duration > 0 ? time / _duration : 0;
    // With 3 loops of 2 s, time 5 is loop 2 at 0.5. At time 6 the division would give loop 3, so
    // the end is taken as loop 2 at 1.
    const double loop = isEnd ? settings.loops - 1 : std::floor(loops);
    auto fraction = static_cast<float>(isEnd || _duration == 0 ? 1 : loops - loop);
    if (settings.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1)
        fraction = 1 - fraction;
    _hasStarted = true;
    Show(settings.curve.keys.empty() ? Evaluate(settings.ease, fraction) : settings.curve.Evaluate(fraction), loop);
}

void TweenState::Reset(bool isAtStart) {
    ++_revision;
    _time = 0;
    _isComplete = false;
    // A tween with a delay writes no start value unless it has already run.
    if (IsAlive())
        ShowStart(isAtStart && settings.delay == 0);
}

void TweenState::Finish() {
    const unsigned revision = _revision;
    Call(settings.onComplete);
    // The callback has restarted or killed the tween. Without this test a restarted one would be
    // killed at once.
    if (_revision != revision)
        return;
    if (settings.autoKill && !_isNested)
        Kill();
    else
        _ended.Raise();
}

} // namespace Quorvane::Detail
