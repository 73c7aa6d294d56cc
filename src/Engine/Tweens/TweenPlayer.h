// Owns the engine's tweens and advances them in the tween phase, oldest first, so that of two tweens on one value
// the newer has the last word. Games use Tweens.h.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Tweens/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvane {

class Runtime;

class TweenPlayer {
public:
    explicit TweenPlayer(Runtime& runtime);
    TweenPlayer(const TweenPlayer&) = delete;
    ~TweenPlayer();

    std::weak_ptr<Detail::TweenState> Add(std::shared_ptr<Detail::TweenState> tween);
    /// Visits the tweens whose target or id is the key, but not those that the visits start.
    void ForEach(TweenKey key, const std::function<void(const Tween&)>& visit);
    void Reserve(std::size_t count);

private:
    using States = std::vector<std::shared_ptr<Detail::TweenState>>;

    void Advance(float seconds);
    void Sweep();

    States _tweens; // Only grows, until the sweep at the end of the phase.
    States _swept;
    Subscription _phase;
};

} // namespace Quorvane
