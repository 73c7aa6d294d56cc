// A tween's clock and life. By itself it animates nothing, and serves as a sequence's interval or callback.
//
// Whoever calls a function that may run callbacks holds a shared pointer to the state meanwhile.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tweens/Tween.h"

#include <optional>

namespace Quorvane::Detail {

struct TweenSettings {
    /// Shared, so that a callback can replace itself while it runs.
    using Callback = std::shared_ptr<const std::function<void()>>;

    Ease ease = Ease::Unset;
    Curve curve; // Takes the place of the ease when it has keys.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isSnapping = false;
    bool autoKill = true;
    TweenKey id;
    std::optional<Handle<Object>> link;
    Callback onUpdate;
    Callback onComplete;
};

/// Negative and NaN count as 0.
inline double NonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

class TweenState {
public:
    /// `target` is the object that is animated, if any.
    explicit TweenState(double duration, Object* target = nullptr);
    TweenState(const TweenState&) = delete;
    virtual ~TweenState() = default;

    TweenSettings settings;

    /// Also false once the target or the link is gone, though nobody has yet killed the tween for it.
    bool IsAlive() const;
    bool IsKilled() const { return _isKilled; }
    bool IsComplete() const { return _isComplete; }
    bool IsPlaying() const { return IsAlive() && !_isPaused && !_isComplete; }
    bool IsNested() const { return _isNested; }
    bool Matches(const TweenKey& key) const { return key.Matches(settings.id) || key.Matches(_targetKey); }
    /// Delay and all loops. Infinite for an endless tween.
    double TotalDuration() const;
    /// Raised on completion and on the kill.
    const Event<>& Ended() const { return _ended; }

    /// Notes whether the tween is due to advance. A rewind takes the note back, so that a tween restarted by
    /// another's callback does not skip its first frame.
    void BeginFrame() { _isDue = !_isNested && IsPlaying(); }
    void Advance(double seconds);

    void SetPaused(bool isPaused);
    void Rewind();
    void Complete();
    void Kill();
    virtual void From(TweenValue) {}

protected:
    /// Shows the given progress of the loop numbered `loop`, from 0.
    virtual void Show(float, double) {}
    /// Shows the start values. Unless `isAtStart`, only of what has already run.
    virtual void ShowStart(bool) {}
    virtual void OnKilled() {}

    double _duration; // Of one loop.
    bool _hasStarted = false;
    /// Changes whenever the tween is steered, which tells a step in progress that a callback has overtaken it.
    unsigned _revision = 0;

private:
    friend class SequenceState;

    void SeekOrKill(double time);
    void Seek(double time);
    void ShowAt(double time, bool isEnd);
    void Reset(bool isAtStart);
    void Finish();

    std::optional<Handle<Object>> _target;
    TweenKey _targetKey;
    Event<> _ended;
    double _time = 0; // Includes the delay.
    bool _isPaused = false;
    bool _isComplete = false;
    bool _isKilled = false;
    bool _isNested = false;
    bool _isDue = false;
};

} // namespace Quorvane::Detail
