/*
 * Builds tweens from getters and setters and hands them to the running engine's TweenPlayer, which
 * advances them in its tween phase. The helpers for transforms all end in StartTween, where the
 * value state is made, while NewSequence adds its own kind of state directly. The calls that take
 * a key go through the player's list and act on what matches. No state is kept here: the player is
 * looked up anew on each call, so a runtime must be current by then.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Private/SequenceState.h"
#include "Engine/Tweens/Private/ValueState.h"
#include "Engine/Tweens/TweenPlayer.h"

#include <algorithm>

namespace Quorvane {
namespace {

TweenPlayer& Player() {
    return Runtime::Current().Get<TweenPlayer>();
}

Tween AlongAxis(SceneObject& object, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Axis axis,
                float end, float seconds) {
    // An axis outside the enum is pulled to X or Z, so that it cannot index beyond the vector.
    const int index = std::clamp(static_cast<int>(axis), 0, 2);
    const auto getOne = [=](SceneObject& target) { return (target.*get)()[index]; };
    // The whole vector is read afresh for each write and only one component replaced. With a
    // vector kept from the start, tweens on X and Y of the same object would undo each other.
    const auto setOne = [=](SceneObject& target, float value) {
        Vector3 position = (target.*get)();
        position[index] = value;
        (target.*set)(position);
    };
    return Tweens::To(object, getOne, setOne, end, seconds);
}

/// The turning points of a shake, evenly spaced in time. The first and the last are zero.
std::vector<Vector3> DrawSwings(float seconds, const ShakeSettings& settings) {
    // Half a second at a vibrato of 10 gives 5 steps and so 6 points. At least 2 steps are needed
    // for one point between the resting ends, and the upper bound limits the memory.
    const int count = std::clamp(SaturatingCast<int>(seconds * settings.vibrato), 2, 10'000);
    Random& random = Random::Shared();
    const auto stray = [&] { return random.Range(-settings.randomness, settings.randomness); };

    std::vector<Vector3> swings(count + 1, Vector3(0));
    float heading = random.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Half a turn sends each swing back across the middle, give or take the stray angle.
        heading += 180 + stray();
        // With 5 steps the four inner points get 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        swings[i] = FromEulerAngles({0, stray(), heading}) * Directions::Right * (settings.strength * fade);
    }
    return swings;
}

// Needs at least two points. With 6 points, a progress of 0.5 is position 2.5, which lies between
// points 2 and 3. At 1 the position is 5, but the index is held at 4, so the remainder of 1 lands
// on the last point without reading past it.
Vector3 OffsetAt(const std::vector<Vector3>& swings, float progress) {
    const float position = Clamp01(progress) * static_cast<float>(swings.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), swings.size() - 2);
    return Lerp(swings[index], swings[index + 1], Evaluate(Ease::OutQuad, position - static_cast<float>(index)));
}

} // namespace

// The player owns the state and the handle is made from a weak pointer, so holding the returned
// tween does not keep it alive.
Tween Detail::StartTween(TweenedProperty property, TweenValue end, float seconds) {
    return Tween(Player().Add(std::make_shared<ValueState>(std::move(property), end, seconds)));
}

Tween Tweens::Move(SceneObject& object, Vector3 position, float seconds) {
    return To(object, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vector3 position, float seconds) {
    return To(object, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tweens::Move(SceneObject& object, Axis axis, float position, float seconds) {
    return AlongAxis(object, &Transform::Position, &Transform::SetPosition, axis, position, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Axis axis, float position, float seconds) {
    return AlongAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, position, seconds);
}

Tween Tweens::Scale(SceneObject& object, TweenValue scale, float seconds) {
    return To(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tweens::LocalRotate(SceneObject& object, Vector3 degrees, float seconds, RotateMode mode) {
    Detail::TweenedProperty angles = Detail::PropertyOf(
        &object, [&object] { return object.LocalEulerAngles(); },
        [&object](Vector3 value) { object.SetLocalEulerAngles(value); });
    // Beyond360 sets neither this nor the relative flag, so going from 10 to 370 degrees is a full
    // turn.
    angles.wrapsAround = mode == RotateMode::Shortest;
    return Detail::StartTween(std::move(angles), degrees, seconds).SetRelative(mode == RotateMode::Add);
}

Tween Tweens::ShakePosition(SceneObject& object, float seconds, const ShakeSettings& settings) {
    auto show = [swings = DrawSwings(seconds, settings), origin = std::optional<Vector3>()](SceneObject& target,
                                                                                            float progress) mutable {
        // Read at the first step, not when the tween is made, so that an object that moves in
        // between shakes about its new place.
        if (!origin)
            origin = target.LocalPosition();
        target.SetLocalPosition(*origin + OffsetAt(swings, progress));
    };
    // The tweened number is the progress itself, from 0 to 1. It has to run linearly to keep the
    // swings evenly spaced, as OffsetAt already eases within each one.
    return To(object, [](SceneObject&) { return 0.0f; }, std::move(show), 1, seconds).SetEase(Ease::Linear);
}

Sequence Tweens::NewSequence() {
    return Sequence(Player().Add(std::make_shared<Detail::SequenceState>()));
}

// The player passes over nested tweens, so a sequence is reached by its own target or id, not by
// those of its parts.
void Tweens::Play(const TweenKey& key) {
    Player().ForEach(key, &Tween::Play);
}

void Tweens::Restart(const TweenKey& key) {
    Player().ForEach(key, &Tween::Restart);
}

void Tweens::Complete(const TweenKey& key) {
    Player().ForEach(key, &Tween::Complete);
}

void Tweens::Kill(const TweenKey& key) {
    Player().ForEach(key, &Tween::Kill);
}

void Tweens::CompleteAndKill(const TweenKey& key) {
    Player().ForEach(key, [](const Tween& tween) {
        tween.Complete();
        tween.Kill();
    });
}

void Tweens::Reserve(std::size_t tweens, std::size_t sequences) {
    // Sequences and single tweens share one list, hence the sum.
    Player().Reserve(tweens + sequences);
}

} // namespace Quorvane
