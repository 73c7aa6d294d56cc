#include "Engine/Tweens/TweenPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/Private/TweenState.h"

namespace Quorvane {

TweenPlayer::TweenPlayer(Runtime& runtime)
    : _phase(runtime.OnPhase(Phase::Tweens, [this, &time = runtime.GetTime()] { Advance(time.Delta()); })) {}

TweenPlayer::~TweenPlayer() {
    // What the callbacks hold may use the player as it goes.
    std::exchange(_tweens, {}).clear();
}

std::weak_ptr<Detail::TweenState> TweenPlayer::Add(std::shared_ptr<Detail::TweenState> tween) {
    return _tweens.emplace_back(std::move(tween));
}

void TweenPlayer::ForEach(TweenKey key, const std::function<void(const Tween&)>& visit) {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (!_tweens[i]->IsNested() && _tweens[i]->Matches(key))
            visit(Tween(_tweens[i]));
    }
}

void TweenPlayer::Reserve(std::size_t count) {
    _tweens.reserve(count);
}

void TweenPlayer::Advance(float seconds) {
    for (const auto& tween : _tweens)
        tween->BeginFrame();
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        CallGuarded([&] { _tweens[i]->Advance(seconds); });
    Sweep();
}

void TweenPlayer::Sweep() {
    for (auto& tween : _tweens) {
        if (tween->IsKilled() || tween->IsNested())
            _swept.push_back(std::move(tween));
    }
    std::erase(_tweens, nullptr);
    // Only now, with the list whole again: what the callbacks hold may use the player as it goes.
    _swept.clear();
}

} // namespace Quorvane
