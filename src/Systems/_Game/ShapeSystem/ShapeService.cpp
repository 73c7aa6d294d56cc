/*
 * Switches input on and off with the phases of a level and runs the cascades of swaps.
 * TryStartSwapping gets a plan from the solver, puts its purses in the swap state, plays the
 * commands, then seals and releases the purses. CheckSwaps then offers each idle purse to the
 * solver again, and the cascade ends when none of them yields a command.
 */
#include "Systems/_Game/ShapeSystem/ShapeService.h"

#include "ApplicationContext/Contracts/IHapticService.h"
#include "Engine/Injection/SignalBus.h"
#include "GameDesign/GameLevel.h"
#include "GameDesign/LevelParent.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeHandlers.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"
#include "Systems/_Game/SlotSystem/SlotService.h"

namespace Quorvane::ShapeSystem {

using namespace SolverSystem;

ShapeService::ShapeService(Container& container, ILevelService& levelService, const SolverService& solverService,
                           SignalBus& signalBus, IHapticService& hapticService)
    : _levelService(levelService),
      _solverService(solverService),
      _signalBus(signalBus),
      _hapticService(hapticService),
      _inputTracker(container.Create<InputTracker>()),
      _commandRunner(container.Create<CommandRunner>()) {}

void ShapeService::OnLoadLevel(const GameDesign::GameLevel& gameLevel) {
    _board = &gameLevel.Board();
    _inputTracker->Enable();
}

void ShapeService::OnCompleteLevel() {
    // Input goes off first, so no new touch reaches a purse through the tracker once the level is
    // over.
    _inputTracker->Disable();
    for (Shape* shape : ActiveShapes())
        shape->OnCompleteLevel();
}

void ShapeService::OnRevive() {
    _inputTracker->Enable();
    // The last purse may have been on its way out when the clock failed the level.
    WinIfEmpty();
}

void ShapeService::OnUnloadLevel() {
    _inputTracker->Disable();
    _swapRuns.Renew();
}

std::vector<Shape*> ShapeService::ActiveShapes() const {
    // Before a level is loaded there is no board and the list is empty. WinIfEmpty tests the board
    // as well, so that this doesn't count as a win.
    return _board ? _board->shapeParent->FindAllInChildren<Shape>() : std::vector<Shape*>();
}

bool ShapeService::IsAtRest() const {
    return std::ranges::all_of(ActiveShapes(), [](const Shape* shape) {
        const Vector3 place = shape->FindInChildren<SlotHandler>()->ClaimedPosition();
        // A lid that doesn't match the sealed flag yet is still moving. The small tolerance allows
        // for float error at the end of a move. With no purses left, the answer is true.
        return shape->IsIdle() && shape->IsSealed() == shape->GetLid().IsLidClosed() &&
               glm::distance(shape->Owner().Position(), place) < 1e-4f;
    });
}

void ShapeService::ShapePlacedInSlot(Shape& shape, Slot* slot) {
    _signalBus.Fire(ShapePlacedInSlotSignal{&shape, slot});
}

Task<bool> ShapeService::TryStartSwapping(Handle<Shape> shape) {
    SolverResult plan = _solverService.Solve(shape);
    // With nothing to swap, the purse is still sent on to a gate or to rest. The handle may be
    // empty, hence the test.
    if (plan.Commands().empty()) {
        if (shape)
            shape->TryGoToGateOrIdle();
        co_return false;
    }
    // Done before the first wait, so these purses are no longer idle while the commands play and
    // another run's CheckSwaps passes them over.
    for (const Handle<Shape>& involved : plan.GetInvolvedShapes())
        involved->ChangeStateToSwap();
    // The plan is moved into the coroutine, which needs it after its own wait, so it must not be
    // read here any more.
    co_await StartSwapping(std::move(plan), _swapRuns.Token());
    co_await CheckSwaps();
    co_return true;
}

Task<> ShapeService::StartSwapping(SolverResult plan, CancellationToken token) {
    _hapticService.PlayHaptic(HapticPresetType::LightImpact);
    co_await _commandRunner->PlayCommands(plan.Commands(), token);
    // A purse that was complete before the plan gets no completion from it, even if it was opened in between.
    for (const Handle<Shape>& shape : plan.GetInvolvedShapes()) {
        // Sealing comes first, so IsSealed is already up to date when the state machine picks the
        // next state.
        shape->CompleteShape();
        shape->TryGoToGateOrIdle();
    }
}

// A run that has something to swap ends in a cascade of its own, which takes this one's place.
Task<> ShapeService::CheckSwaps() {
    for (Shape* shape : ActiveShapes()) {
        // Idleness is read at each turn, as an earlier attempt may have changed a purse's state.
        // False means there was no plan, and the next purse is tried.
        if (shape->IsIdle() && co_await TryStartSwapping(shape))
            break;
    }
}

void ShapeService::WinIfEmpty() {
    if (_board && ActiveShapes().empty())
        _levelService.LevelComplete(CompleteType::Won);
}

} // namespace Quorvane::ShapeSystem
