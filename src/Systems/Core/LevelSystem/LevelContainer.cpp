/*
 * Keeps the authored order of levels, converts it to and from a list of ids, and filters it for
 * looping. Reading an asset refuses null and nameless levels, and the rest of the code then uses
 * the entries without a check.
 */
#include "Systems/Core/LevelSystem/LevelContainer.h"

#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane::LevelSystem {

// Takes its list by value, so the container's own is untouched, and the levels that remain keep
// their order.
Levels LoopedLevels(Levels levels) {
    std::erase_if(levels, [](const auto& level) { return level->ExcludeLoop(); });
    return levels;
}

AssetRef<BaseLevel> LevelPoolContainer::Find(const std::string& key) const {
    const auto found = idLevelPairs.find(key);
    return found == idLevelPairs.end() ? nullptr : found->second;
}

void LevelPoolContainer::Describe(Fields& fields) {
    fields.Add("idLevelPairs", idLevelPairs);
}

void LevelContainer::LevelsJson::Describe(Fields& fields) {
    fields.Add("ids", ids);
}

void LevelContainer::ToJson() {
    LevelsJson order;
    for (const auto& level : levels)
        order.ids.push_back(level->UniqueId());
    levelsJson = ToJsonText(order);
}

// Empty text keeps the present levels. Otherwise the order is replaced: ids a, x, a with x not in
// the pool give a, a, since repeats are kept. What ToJson wrote can be read back only through a
// pool keyed by unique ids.
void LevelContainer::FromJson(const LevelPoolContainer& pool, std::string_view json) {
    if (json.empty())
        return;
    // Parsed before the list is cleared, so an exception from here leaves the old levels in place.
    const auto order = FromJsonText<LevelsJson>(json);
    levels.clear();
    for (const std::string& id : order.ids) {
        if (auto level = pool.Find(id))
            levels.push_back(std::move(level));
    }
}

void LevelContainer::Describe(Fields& fields) {
    fields.Add("levels", levels).Add("levelsJson", levelsJson);
}

void LevelContainer::Read(const JsonReader& reader) {
    Asset::Read(reader);
    // Needs the fields that the base has just read. An empty list passes.
    if (std::ranges::any_of(levels, [](const auto& level) { return !level || level->GetID().empty(); }))
        reader.Fail("every level must be a file, since its name is its id");
}

} // namespace Quorvane::LevelSystem
