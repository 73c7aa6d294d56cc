#pragma once

#include "ApplicationContext/Contracts/IUserPrefs.h"

namespace Quorvane::LevelSystem {

namespace LevelServiceKeys {
inline constexpr std::string_view LevelList = "LevelManagerCurrentLevelListSave";
inline constexpr std::string_view LevelLoopCount = "LevelManagerLoopCountSave";
inline constexpr std::string_view CurrentLevelIndexSaveKey = "LevelManagerCurrentLevelIndexSave";
inline constexpr std::string_view VirtualLevelIndexSaveKey = "LevelManagerVirtualLevelIndexSave";
inline constexpr std::string_view SaveKeyAccumulateAttempt = "Orbin.Save.Key.AccumulateAttempt";
} // namespace LevelServiceKeys

/// The saved ids of the levels that are left in this round, the next one first. An unreadable list is empty.
class CurrentLevelList {
public:
    using Ids = std::vector<std::string>;

    explicit CurrentLevelList(SaveSystem::IUserPrefs& store) : _store(store) {}

    Ids List() const { return _store.Get<Ids>(LevelServiceKeys::LevelList); }
    void Set(const Ids& levels) { _store.Set(LevelServiceKeys::LevelList, levels); }

    bool IsEmpty() const { return List().empty(); }
    std::optional<std::string> Peek() const;
    std::optional<std::string> Pop();
    /// Only its first occurrence.
    void Remove(std::string_view id);

private:
    SaveSystem::IUserPrefs& _store;
};

} // namespace Quorvane::LevelSystem
