/*
 * Turns the commands of a plan into moves on the real purses. Each swap changes the seats and
 * parents of its two coins, then starts their jumps and waits out a delay that shrinks to a floor;
 * completions wait until all jumps have ended.
 */
#include "Systems/_Game/SolverSystem/CommandRunner.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

namespace Quorvane::SolverSystem {

Task<> CommandRunner::PlayCommands(std::vector<ISolverCommand> commands, CancellationToken token) {
    std::vector<Task<>> jumps;
    for (const ISolverCommand& command : commands) {
        if (const auto* swap = std::get_if<SwapCommand>(&command)) {
            SwapData(*swap);
            jumps.push_back(SwapAnimation(*swap).Wait(token));
            _soundService.Play(SoundSystem::SoundType::SwapCoin);
            SetSwapDelayDuration();
            co_await Delay(_currentDelayDuration, token);
        }
    }
    co_await WhenAll(std::move(jumps));

    for (const ISolverCommand& command : commands) {
        if (const auto* completion = std::get_if<CompleteCommand>(&command))
            completion->shape->CompleteShape();
    }
}

void CommandRunner::SwapData(const SwapCommand& swap) {
    swap.shapeA->ReopenShape();
    swap.shapeB->ReopenShape();
    // Both seats are emptied before either is filled, so neither has to hold two coins.
    swap.slotA->RemoveTheCoin();
    swap.slotB->RemoveTheCoin();
    swap.slotA->AttachTheCoin(swap.coinB);
    swap.slotB->AttachTheCoin(swap.coinA);
    swap.coinA->SetParent(swap.slotB->Owner());
    swap.coinB->SetParent(swap.slotA->Owner());
}

Tween CommandRunner::SwapAnimation(const SwapCommand& swap) {
    // The jump ends at a point local to the coin's parent, so SwapData must have run before.
    const Tween first = swap.coinA->JumpToLocalPoint();
    return Tweens::NewSequence().Join(first).Join(swap.coinB->JumpToLocalPoint());
}

void CommandRunner::SetSwapDelayDuration() {
    _resetDelay.Cancel();
    _resetDelay.Start(ResetDelayAsync());

    const float longest = _settings.coinSO->swapDelayMinMax.x;
    const float shortest = _settings.coinSO->swapDelayMinMax.y;
    // With bounds of 0.3 and 0.1 and a step of 0.05, the waits are 0.25, 0.2, 0.15 and then 0.1
    // each time, until half a second passes without a swap. The first call finds 0, below the
    // shortest, and so starts from the longest.
    const float delay =
        (_currentDelayDuration < shortest ? longest : _currentDelayDuration) - _settings.coinSO->swapDelayReduceStep;
    _currentDelayDuration = delay < shortest ? shortest : std::min(delay, longest);
}

Task<> CommandRunner::ResetDelayAsync() {
    co_await Delay(0.5);
    _currentDelayDuration = _settings.coinSO->swapDelayMinMax.x;
}

} // namespace Quorvane::SolverSystem
