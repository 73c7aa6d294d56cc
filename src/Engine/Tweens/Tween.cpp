/*
 * Forwards the calls on a handle to the shared state behind it. Setters and steering calls go
 * through `With`, which drops them when the tween is gone; `Kill` and the queries lock the state
 * themselves. `Sequence` hands its steps to the state as shared pointers, and `Wait` turns the end
 * event into a task.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tweens/Private/SequenceState.h"

#include <algorithm>

namespace Quorvane {

using Detail::TweenState;

namespace {

Task<> WaitForEnd(std::weak_ptr<TweenState> weak, CancellationToken token) {
    const CompletionSource<> end;
    const Subscription killing = token.OnCancelled([tween = Tween(weak)] { tween.Kill(); });
    Subscription listening;
    if (const std::shared_ptr<TweenState> state = weak.lock(); state && state->IsAlive() && !state->IsComplete())
        listening = state->Ended().Subscribe([end] { end.TrySetResult(); });
    // Without a subscription the tween had already completed or gone, and nothing would resume the
    // wait.
    if (listening)
        co_await end.Wait();
    // Cancelling kills the tween, which raises the same event as a completion; this check tells
    // the two apart.
    token.ThrowIfCancelled();
}

} // namespace

bool TweenKey::Matches(const TweenKey& other) const {
    const auto* text = std::get_if<std::string>(&_value);
    // A default key holds the empty text; without this test it would match every tween that has no
    // id.
    const bool isSomething = text ? !text->empty() : static_cast<bool>(std::get<Handle<Object>>(_value));
    return isSomething && _value == other._value;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change may run callbacks, and those may destroy this handle.
    const Tween self = *this;
    // The locked pointer keeps the state alive until the change and its callbacks are done.
    if (const std::shared_ptr<TweenState> state = _state.lock(); state && state->IsAlive())
        change(*state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) {
        state.settings.ease = ease;
        // A curve with keys wins over the ease, so the old one has to go. To have both, set the
        // curve last.
        state.settings.curve = {};
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.settings.delay = Detail::NonNegative(seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // Any negative count is endless and 0 becomes 1.
        state.settings.loops = count < 0 ? EndlessLoops : std::max(count, 1);
        state.settings.loopType = type;
    });
}

Tween Tween::From(TweenValue start) const {
    // `SequenceState` does not override `From`, so on a sequence this changes nothing.
    return With([&](TweenState& state) { state.From(start); });
}

Tween Tween::SetRelative(bool isRelative) const {
    return With([&](TweenState& state) { state.settings.isRelative = isRelative; });
}

Tween Tween::SetSnapping(bool isSnapping) const {
    return With([&](TweenState& state) { state.settings.isSnapping = isSnapping; });
}

Tween Tween::SetId(TweenKey id) const {
    return With([&](TweenState& state) { state.settings.id = std::move(id); });
}

Tween Tween::SetLink(Object& link) const {
    return With([&](TweenState& state) { state.settings.link = Handle<Object>(&link); });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.settings.autoKill = autoKill; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // An empty function is stored too, but `Call` skips it, so passing one takes the callback
    // away.
    const auto shared = std::make_shared<const std::function<void()>>(std::move(callback));
    return With([&](TweenState& state) { state.settings.onUpdate = shared; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    const auto shared = std::make_shared<const std::function<void()>>(std::move(callback));
    return With([&](TweenState& state) { state.settings.onComplete = shared; });
}

Tween Tween::Play() const {
    return With([](TweenState& state) { state.SetPaused(false); });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.SetPaused(true); });
}

Tween Tween::Rewind() const {
    return With([](TweenState& state) { state.Rewind(); });
}

Tween Tween::Restart() const {
    // A rewind also pauses, so the play has to come second.
    return Rewind().Play();
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

void Tween::Kill() const {
    // No test for `IsAlive` here: a tween whose target is gone must still run `OnKilled` and raise
    // `Ended`.
    if (const std::shared_ptr<TweenState> state = _state.lock())
        state->Kill();
}

bool Tween::IsAlive() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsPlaying();
}

Task<> Tween::Wait(CancellationToken token) const {
    return WaitForEnd(_state, std::move(token));
}

Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween._state.lock(), false);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Add(tween._state.lock(), true);
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The plain state writes nothing and only takes up time on the line.
    return Add(std::make_shared<TweenState>(seconds), false);
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A step of no length completes when the position reaches its start. Going back before it
    // resets the step, and it calls back again the next time.
    const auto step = std::make_shared<TweenState>(0);
    Tween(step).OnComplete(std::move(callback));
    return Add(step, false);
}

Sequence Sequence::Add(const std::shared_ptr<TweenState>& step, bool joins) const {
    const Sequence self = *this;
    if (!step || !step->IsAlive())
        return self;
    if (IsAlive())
        static_cast<Detail::SequenceState&>(*_state.lock()).Add(step, joins);
    else
        step->Kill();
    return self;
}

} // namespace Quorvane
