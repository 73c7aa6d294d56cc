// The run of levels. The first round plays them in their order; every later one shuffles those that loop.
// All progress lives in the store and nowhere else, so a change that another system makes there holds at once.
#pragma once

#include "Systems/Core/LevelSystem/CurrentLevelList.h"
#include "Systems/Core/LevelSystem/LevelServiceSettings.h"
#include "Systems/Core/LevelSystem/LevelSignals.h"

namespace Quorvane::LevelSystem {

/// Bound by a tool, such as the driver, to have a level played in place of the queue's head until it is won.
struct StandInLevel {
    AssetRef<BaseLevel> level;
};

class LevelService final : public Object, public ILevelService, public IInitializable {
public:
    LevelService(SignalBus& signalBus, SaveSystem::IUserPrefs& store, const LevelServiceSettings& settings,
                 StandInLevel* standIn)
        : _signalBus(signalBus), _store(store), _settings(settings), _queue(store), _standIn(standIn) {}

    /// Loads and starts the head of the queue at the end of the frame, when every listener has subscribed.
    void Initialize() override { Begin().Detach(); }

    Handle<ILevel> CurrentLevel() const override { return _currentLevel; }
    void SetCurrentLevel(Handle<ILevel> level) override { _currentLevel = std::move(level); }
    LevelState CurrentLevelState() const override { return _state; }
    void SetCurrentLevelState(LevelState state) override { _state = state; }
    CompleteType CurrentCompleteType() const override { return _completeType; }
    void SetCurrentCompleteType(CompleteType completeType) override { _completeType = completeType; }

    int RoundCount() const override;
    bool IsInLoop() const override { return RoundCount() > 1; }
    int VirtualLevel() const override;
    void SetVirtualLevel(int virtualLevel) override;
    int CurrentLevelIndexSave() const override;
    void SetCurrentLevelIndexSave(int wins) override;

    Task<> LevelLoad() override;
    Task<> JumpToLevel(int virtualLevel) override;
    void LevelStart() override { Start().Detach(); }
    void LevelLoadAndStart() override { LoadAndStart().Detach(); }
    void ReviveLevel() override { Revive().Detach(); }
    void LevelComplete(CompleteType completeType) override { Complete(completeType).Detach(); }

private:
    Task<> Begin();
    Task<> Start();
    Task<> LoadAndStart();
    Task<> Revive();
    Task<> Complete(CompleteType completeType);

    void RecordWin();
    /// The level at the head of the queue, once the queue has been made fit to play.
    BaseLevel& NextLevel();
    void TryPrepareLevelList(const std::string& lastLevelId);
    CurrentLevelList::Ids LoopRound(const std::string& lastLevelId) const;

    SignalBus& _signalBus;
    SaveSystem::IUserPrefs& _store;
    const LevelServiceSettings& _settings;
    CurrentLevelList _queue;
    StandInLevel* _standIn;
    AssetRef<BaseLevel> _wonStandIn; // It is still loaded.
    CompleteType _completeType = CompleteType::None;
    LevelState _state = LevelState::Gameplay;
    Handle<ILevel> _currentLevel;
};

} // namespace Quorvane::LevelSystem
