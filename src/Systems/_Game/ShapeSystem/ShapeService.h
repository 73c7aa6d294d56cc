// Runs the board. After a drop it plans the swaps, plays them, sends the purses that took part to their gates or
// back to idle, and then tries every idle purse in turn, until none has anything left to swap.
// The runs of several drops may overlap: a purse that is in one is not idle, so the others leave it out.
#pragma once

#include "ApplicationContext/Contracts/ILevel.h"
#include "Systems/_Commons/PrefixedLogger.h"
#include "Systems/_Game/ShapeSystem/InputTracker.h"
#include "Systems/_Game/SolverSystem/CommandRunner.h"

namespace Quorvane {
class Container;

class IHapticService;
class ILevelService;
class SignalBus;

namespace GameDesign {
class GameLevel;
class LevelParent;
} // namespace GameDesign

namespace ShapeSystem {

class Slot;

using ShapeServiceLogger = PrefixedLogger<"[ShapeService] ">;

class ShapeServiceSettings final : public Asset {};

struct ShapePlacedInSlotSignal {
    Handle<Shape> shape;
    Handle<Slot> slot;
};

class ShapeService final : public Object {
public:
    ShapeService(Container& container, ILevelService& levelService, const SolverSystem::SolverService& solverService,
                 SignalBus& signalBus, IHapticService& hapticService);

    void OnLoadLevel(const GameDesign::GameLevel& gameLevel);
    void OnCompleteLevel();
    void OnRevive();
    void OnUnloadLevel();

    /// Those that have not left, in the order of the level's file.
    std::vector<Shape*> ActiveShapes() const;
    bool TakesTouches() const { return _inputTracker->IsEnabled(); }
    /// No purse, coin or lid is moving.
    bool IsAtRest() const;

    void ShapePlacedInSlot(Shape& shape, Slot* slot);
    /// One run and the cascade after it. False when the purse had nothing to swap.
    Task<bool> TryStartSwapping(Handle<Shape> shape);
    /// Wins the level when that purse was the last.
    void ShapePassedThroughTheGate() { WinIfEmpty(); }

private:
    Task<> StartSwapping(SolverSystem::SolverResult plan, CancellationToken token);
    Task<> CheckSwaps();
    void WinIfEmpty();

    ILevelService& _levelService;
    const SolverSystem::SolverService& _solverService;
    SignalBus& _signalBus;
    IHapticService& _hapticService;
    std::unique_ptr<InputTracker> _inputTracker;
    std::unique_ptr<SolverSystem::CommandRunner> _commandRunner;
    Handle<GameDesign::LevelParent> _board;
    CancellationSource _swapRuns;
};

} // namespace ShapeSystem

} // namespace Quorvane
