// Plays a plan. Swaps follow each other ever faster, and their jumps overlap. All runs share that pace.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Systems/_Game/SolverSystem/SolverService.h"

namespace Quorvane {

class ISoundService;

namespace SolverSystem {

class CommandRunner final : public Object {
public:
    CommandRunner(const SolverServiceSettings& settings, ISoundService& soundService)
        : _settings(settings), _soundService(soundService) {}

    /// Ends when the last coin has landed, and only then seals the purses that the plan completed.
    /// After a cancellation the coins that have changed seats stay where they are.
    Task<> PlayCommands(std::vector<ISolverCommand> commands, CancellationToken token);

private:
    /// The seats hold their new coins at once, so a plan that is made during the jump sees them there.
    static void SwapData(const SwapCommand& swap);
    static Tween SwapAnimation(const SwapCommand& swap);
    void SetSwapDelayDuration();
    Task<> ResetDelayAsync();

    const SolverServiceSettings& _settings;
    ISoundService& _soundService;
    float _currentDelayDuration = 0;
    TaskScope _resetDelay;
};

} // namespace SolverSystem

} // namespace Quorvane
