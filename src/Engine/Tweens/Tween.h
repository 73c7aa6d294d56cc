// A checked handle to an animation that Tweens.h started. It owns nothing: the tween runs on when the handle is
// dropped, and once the tween is gone every function here does nothing.
//
// A tween plays from the next tween phase on, in scaled time, and reads its start value when its delay is over. It is
// gone when it is killed, when it completes (unless auto-kill is off), or when its object or its link is gone.
// Callbacks may create, kill and restart any tween, their own too. One that throws kills its tween.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Quorvane {
namespace Detail {
class TweenState;
}

/// Anything that can be tweened. One number stands for all components alike, as in a uniform scale.
struct TweenValue {
    TweenValue(float value) : components(value) {}
    TweenValue(float x, float y, float z = 0) : components(x, y, z, 0) {}
    TweenValue(Vector2 value) : components(value, 0, 0) {}
    TweenValue(Vector3 value) : components(value, 0) {}
    TweenValue(Vector4 value) : components(value) {}
    TweenValue(Color value) : components(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return components.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {components.x, components.y, components.z, components.w};
        else
            return T(components);
    }

    Vector4 components;
};

/// What tweens are found by: a text or an object. The empty text and an object that is gone match nothing.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(std::string text) : _value(std::move(text)) {}
    TweenKey(const char* text) : _value(text) {}
    TweenKey(Object& object) : _value(Handle<Object>(&object)) {}

    bool Matches(const TweenKey& other) const;

private:
    std::variant<std::string, Handle<Object>> _value;
};

enum class LoopType {
    Restart,
    Yoyo,        ///< Every second loop runs backwards.
    Incremental, ///< Each loop goes on from where the last one ended. A sequence takes this as Restart.
};

inline constexpr int EndlessLoops = -1;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set. A sequence runs linearly unless set.
    Tween SetEase(Ease ease) const;
    /// The curve's value over the times 0 to 1 is the progress. A curve without keys leaves the ease as it is.
    Tween SetEase(Curve curve) const;
    /// Seconds before the first loop.
    Tween SetDelay(float seconds) const;
    /// `count` includes the first run.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Starts from this value and not from the present one, and writes it at once.
    Tween From(TweenValue start) const;
    /// The end value is added to the start value.
    Tween SetRelative(bool isRelative = true) const;
    /// Values are rounded to whole numbers.
    Tween SetSnapping(bool isSnapping = true) const;
    Tween SetId(TweenKey id) const;
    /// The tween ends with this object, as it does with the one it animates.
    Tween SetLink(Object& link) const;
    /// Off, a completed tween stays to be restarted. Give such a tween a link.
    Tween SetAutoKill(bool autoKill) const;
    /// Each replaces the callback set before.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Goes back to the start, writes the start values and pauses.
    Tween Rewind() const;
    /// Rewinds and plays.
    Tween Restart() const;
    /// Jumps to the end and calls back. An endless tween has no end, and runs on.
    void Complete() const;
    /// Stops where it stands.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;

    /// Ends when the tween completes or is gone. Cancelling kills the tween and ends the wait with `CancelledError`.
    Task<> Wait(CancellationToken token = {}) const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens laid out on one time line. A tween that is added belongs to the sequence from then on: it is no longer
/// found by its key, and can be killed but not otherwise steered. Set its delay and loops before adding it.
///
/// Adding throws `ArgumentError` for a tween that is endless or already in a sequence, and `InvalidOperationError` when
/// this sequence has started or is itself in one. A tween added to a sequence that is gone is killed.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<Detail::TweenState> state) : Tween(std::move(state)) {}

    /// Starts when all before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    Sequence Add(const std::shared_ptr<Detail::TweenState>& step, bool joins) const;
};

} // namespace Quorvane
