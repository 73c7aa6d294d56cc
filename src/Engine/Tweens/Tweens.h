// Starts tweens in the running engine, and finds them again.
//
//   Tweens::Move(purse, slot, 0.2f).SetEase(Ease::OutBack);
//   Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.25f);
//   co_await Tweens::NewSequence().Append(grow).AppendInterval(1).Append(shrink).Wait(token);
//
// A tween that is given an object has it as its target: it is found by it, and never touches it once it is gone.
// A tween made of bare functions has no target, so link it to whatever they capture.
#pragma once

#include "Engine/Tweens/Tween.h"

#include <concepts>
#include <functional>

namespace Quorvane {

class SceneObject;

namespace Detail {

struct TweenedProperty {
    Object* target = nullptr;
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    /// The components are degrees, and each takes the shorter way round.
    bool wrapsAround = false;
};

Tween StartTween(TweenedProperty property, TweenValue end, float seconds);

template <class Getter, class Setter>
TweenedProperty PropertyOf(Object* target, Getter get, Setter set) {
    using Value = std::decay_t<std::invoke_result_t<Getter>>;
    return {target, std::move(get), [set = std::move(set)](TweenValue value) mutable { set(value.As<Value>()); }};
}

} // namespace Detail

enum class Axis { X, Y, Z };

enum class RotateMode {
    Shortest,
    Beyond360, ///< From the present angles, each at least 0 and below 360, to the very numbers given.
    Add,       ///< By the angles given.
};

struct ShakeSettings {
    float strength = 1;    ///< The length of the first swing; the others shrink evenly towards none.
    float vibrato = 10;    ///< Swings a second.
    float randomness = 90; ///< Degrees by which a swing may stray from straight back.
};

namespace Tweens {

/// Tweens a float, vector or colour through its getter and setter.
template <std::invocable Getter, class Setter>
Tween To(Getter get, Setter set, TweenValue end, float seconds) {
    return Detail::StartTween(Detail::PropertyOf(nullptr, std::move(get), std::move(set)), end, seconds);
}

/// The same for a property of an object. `get` and `set` are member functions, or take the object first.
template <std::derived_from<Object> Target, class Getter, class Setter>
Tween To(Target& target, Getter get, Setter set, TweenValue end, float seconds) {
    return Detail::StartTween(
        Detail::PropertyOf(&target, std::bind_front(get, std::ref(target)), std::bind_front(set, std::ref(target))),
        end, seconds);
}

/// Hands `set` each value on the way. `Value<Color>(...)` does so for another type than float.
template <class T = float, class Setter>
Tween Value(std::type_identity_t<T> from, std::type_identity_t<T> to, float seconds, Setter set) {
    return To([from] { return from; }, std::move(set), to, seconds);
}

/// In world space.
Tween Move(SceneObject& object, Vector3 position, float seconds);
Tween LocalMove(SceneObject& object, Vector3 position, float seconds);
/// These leave the other two axes to others.
Tween Move(SceneObject& object, Axis axis, float position, float seconds);
Tween LocalMove(SceneObject& object, Axis axis, float position, float seconds);
/// One number or a vector.
Tween Scale(SceneObject& object, TweenValue scale, float seconds);
Tween LocalRotate(SceneObject& object, Vector3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Swings about the local position at which it starts, and ends there.
Tween ShakePosition(SceneObject& object, float seconds, const ShakeSettings& settings);

Sequence NewSequence();

// Each acts on every tween whose target or id is the key.
void Play(const TweenKey& key);
void Restart(const TweenKey& key);
void Complete(const TweenKey& key);
void Kill(const TweenKey& key);
/// Completes, and then kills what would have stayed: the endless ones and those without auto-kill.
void CompleteAndKill(const TweenKey& key);

/// Makes room ahead for so many tweens and sequences at a time. It is no limit.
void Reserve(std::size_t tweens, std::size_t sequences);

} // namespace Tweens
} // namespace Quorvane
