#pragma once

#include "ApplicationContext/Contracts/ILevel.h"
#include "Engine/Core/Handle.h"

namespace Quorvane {

enum class LevelState { Gameplay = 0, Completed = 1 };

/// The run of levels. What returns nothing here starts the work and does not wait for it.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// The level that was loaded last; empty before the first.
    virtual Handle<ILevel> CurrentLevel() const = 0;
    virtual void SetCurrentLevel(Handle<ILevel> level) = 0;
    virtual LevelState CurrentLevelState() const = 0;
    virtual void SetCurrentLevelState(LevelState state) = 0;
    /// How the current level ended last.
    virtual CompleteType CurrentCompleteType() const = 0;
    virtual void SetCurrentCompleteType(CompleteType completeType) = 0;

    /// The number of rounds that have been queued so far.
    virtual int RoundCount() const = 0;
    virtual bool IsInLoop() const = 0;
    /// The level number that the player sees.
    virtual int VirtualLevel() const = 0;
    virtual void SetVirtualLevel(int virtualLevel) = 0;
    /// The number of levels won.
    virtual int CurrentLevelIndexSave() const = 0;
    virtual void SetCurrentLevelIndexSave(int wins) = 0;

    /// Unloads the current level and loads the head of the queue.
    virtual Task<> LevelLoad() = 0;
    /// Queues the first round again from that level on, and loads it without starting it.
    virtual Task<> JumpToLevel(int virtualLevel) = 0;
    virtual void LevelStart() = 0;
    virtual void LevelLoadAndStart() = 0;
    virtual void ReviveLevel() = 0;
    /// Ignored when the level is already completed.
    virtual void LevelComplete(CompleteType completeType) = 0;
};

} // namespace Quorvane
