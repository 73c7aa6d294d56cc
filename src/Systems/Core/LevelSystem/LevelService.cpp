/*
 * Runs levels from a saved queue of ids: loading takes the head, starting opens play, and
 * completing closes it. The head leaves the queue only on a win, so a load after a failure or a
 * restart brings the same level back. A win that empties the queue prepares the next round at
 * once. A level must have been loaded before it is started, revived or completed.
 */
#include "Systems/Core/LevelSystem/LevelService.h"

#include "Engine/Tasks/Waits.h"
#include "OrbinExtensions/IEnumerableExtensions.h"

namespace Quorvane::LevelSystem {
namespace {

using Ids = CurrentLevelList::Ids;

[[noreturn]] void ThrowNotEnoughLevels() {
    throw InvalidOperationError("Not enough levels to play. Please add more levels to the LevelServiceSettings.");
}

// A saved number can be anything.
int OneMore(int count) {
    // The sum is made as a double, so 2147483647 stays where it is instead of overflowing.
    return SaturatingCast<int>(count + 1.0);
}

Ids AvailableIds(const Levels& levels) {
    Ids ids;
    for (const auto& level : levels) {
        if (level->Available())
            ids.push_back(level->GetID());
    }
    return ids;
}

} // namespace

int LevelService::RoundCount() const {
    return _store.Get(LevelServiceKeys::LevelLoopCount, 0);
}

int LevelService::VirtualLevel() const {
    // A fresh store gives number 1 with no wins and no round, so the first preparation opens round
    // 1.
    return _store.Get(LevelServiceKeys::VirtualLevelIndexSaveKey, 1);
}

void LevelService::SetVirtualLevel(int virtualLevel) {
    _store.Set(LevelServiceKeys::VirtualLevelIndexSaveKey, virtualLevel);
}

int LevelService::CurrentLevelIndexSave() const {
    return _store.Get(LevelServiceKeys::CurrentLevelIndexSaveKey, 0);
}

void LevelService::SetCurrentLevelIndexSave(int wins) {
    _store.Set(LevelServiceKeys::CurrentLevelIndexSaveKey, wins);
}

// The old level is unloaded before the next is chosen. Listeners hear of the new one twice: before
// its load begins and after it has finished.
Task<> LevelService::LevelLoad() {
    if (_currentLevel)
        co_await _currentLevel->UnloadLevel();
    _currentLevel = &NextLevel();
    _signalBus.Fire(PreLoadLevelSignal{_currentLevel});
    co_await _currentLevel->LoadLevel();
    _signalBus.Fire(LoadLevelSignal{_currentLevel});
}

Task<> LevelService::JumpToLevel(int virtualLevel) {
    const Levels levels = _settings.GetLevels(LevelFilter::All);
    Ids ids = AvailableIds(levels);
    if (ids.empty())
        ThrowNotEnoughLevels();
    // The position counts from 1 among the available levels. With 10 levels of which 8 are
    // available, 23 gives 3 and drops two ids, while 9 is held to 8, the last. The check above
    // also keeps the remainder from dividing by zero.
    const auto position = std::clamp<std::ptrdiff_t>(virtualLevel % std::ssize(levels), 1, std::ssize(ids));
    ids.erase(ids.begin(), ids.begin() + (position - 1));
    // The rest of the queue counts as the first round, so the round after it is a loop.
    _store.Set(LevelServiceKeys::LevelLoopCount, 1);
    _queue.Set(ids);
    co_await LevelLoad();
}

Task<> LevelService::Begin() {
    NextLevel(); // So that the round is right for those who are initialized after this service.
    co_await EndOfFrame();
    LevelLoadAndStart();
}

Task<> LevelService::Start() {
    _state = LevelState::Gameplay;
    co_await _currentLevel->StartLevel();
    _signalBus.Fire(StartLevelSignal{_currentLevel});
}

Task<> LevelService::LoadAndStart() {
    co_await LevelLoad();
    LevelStart();
}

Task<> LevelService::Revive() {
    // Lets Complete through again, which would otherwise ignore the end of a revived level.
    _state = LevelState::Gameplay;
    co_await _currentLevel->ReviveLevel();
    _signalBus.Fire<ReviveSignal>();
}

Task<> LevelService::Complete(CompleteType completeType) {
    if (_state == LevelState::Completed)
        co_return;
    _completeType = completeType;
    // Set before the wait, so a second call during the level's own hook returns at once and the
    // first result stands.
    _state = LevelState::Completed;
    co_await _currentLevel->CompleteLevel(completeType);
    // Fired before the win is recorded, so listeners still read the number of the level that has
    // just ended.
    _signalBus.Fire(CompleteLevelSignal{_currentLevel, completeType});
    if (completeType == CompleteType::Won)
        RecordWin();
}

// Nothing in here may wait or call out: these writes reach the disk together only because one frame makes them all.
void LevelService::RecordWin() {
    SetCurrentLevelIndexSave(OneMore(CurrentLevelIndexSave()));
    SetVirtualLevel(OneMore(VirtualLevel()));
    TryPrepareLevelList(_queue.Pop().value_or(""));
    if (_standIn)
        _wonStandIn = std::move(_standIn->level);
}

BaseLevel& LevelService::NextLevel() {
    std::map<std::string, AssetRef<BaseLevel>> levels;
    // When two levels share an id, emplace keeps the first.
    for (const auto& level : _settings.GetLevels(LevelFilter::All))
        levels.emplace(level->GetID(), level);

    // An update or another remote order may have taken levels away since the queue was saved.
    Ids ids = _queue.List();
    // A saved a, x, b becomes a, b once x is gone. A level that has merely become unavailable
    // stays, since that is checked only when a round is filled.
    if (std::erase_if(ids, [&](const std::string& id) { return !levels.contains(id); }) > 0)
        _queue.Set(ids);
    TryPrepareLevelList("");
    if (_standIn && _standIn->level)
        return *_standIn->level;
    return *levels.at(_queue.Peek().value());
}

void LevelService::TryPrepareLevelList(const std::string& lastLevelId) {
    if (!_queue.IsEmpty())
        return;
    // A negative saved count is taken as 0 and gives round 1; a saved 1 gives round 2, the first
    // loop.
    const int round = OneMore(std::max(RoundCount(), 0));
    _store.Set(LevelServiceKeys::LevelLoopCount, round);

    // Too few levels are a mistake of ours. A remote order must never stop the game, so its loop plays what it has.
    const Levels levels = _settings.GetLevels(round == 1 ? LevelFilter::All : LevelFilter::Loop);
    if (levels.size() < 2 && !_settings.HasRemoteOrder())
        ThrowNotEnoughLevels();
    const Ids ids = round == 1 ? AvailableIds(levels) : LoopRound(lastLevelId);
    if (ids.empty())
        ThrowNotEnoughLevels();
    _queue.Set(ids);
}

Ids LevelService::LoopRound(const std::string& lastLevelId) const {
    Ids ids = AvailableIds(_settings.GetLevels(LevelFilter::Loop));
    // The last level sits out the whole round: a, b, c after b gives a and c in random order.
    std::erase(ids, lastLevelId);
    // If nothing else can loop, the last level is played again. With no last level given, all
    // available ones are used, even those kept out of loops.
    if (ids.empty())
        ids = lastLevelId.empty() ? AvailableIds(_settings.GetLevels(LevelFilter::All)) : Ids{lastLevelId};
    Extensions::IEnumerableExtensions::Shuffle(ids);
    return ids;
}

} // namespace Quorvane::LevelSystem
