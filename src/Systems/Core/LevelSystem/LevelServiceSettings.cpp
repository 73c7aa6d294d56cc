/*
 * Builds the level list from two sources. Each populate call starts again from the authored
 * container, then swaps in the JSON order only if every non-blank ID resolves against the pool.
 * Until the first such call the list is empty, so populating has to come before any reading of
 * levels.
 */
#include "Systems/Core/LevelSystem/LevelServiceSettings.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Strings.h"
#include "Systems/_Commons/PrefixedLogger.h"

#include <algorithm>
#include <set>

namespace Quorvane::LevelSystem {
namespace {

using Logger = PrefixedLogger<"[LevelServiceSettings] ">;

// Logs and yields nullopt in one expression, so each check in Resolve can refuse with a single
// return.
std::nullopt_t Refuse(const std::string& reason) {
    Logger::DebugLogError(reason);
    return std::nullopt;
}

} // namespace

void LevelServiceSettings::PopulateLevels(std::string_view json) {
    // Reset before any check: each early return below then leaves the authored order, and a second
    // call can't keep the remote order of the first.
    _baseLevels = baseLevelContainer ? baseLevelContainer->GetLevels(false) : Levels();
    _hasRemoteOrder = false;
    if (json.empty())
        return Logger::DebugLogWarning("Provided JSON is null or empty.");
    if (!poolLevels)
        return Logger::DebugLogError("PoolLevels is not assigned.");

    try {
        if (std::optional<Levels> order = Resolve(FromJsonText<LevelContainer::LevelsJson>(json).ids)) {
            _baseLevels = std::move(*order);
            _hasRemoteOrder = true;
            Logger::DebugLog("Levels successfully populated from JSON.");
        }
    } catch (const Error& error) {
        Logger::DebugLogError(std::string("Exception occurred while populating levels: ") + error.what());
    }
}

Levels LevelServiceSettings::GetLevels(LevelFilter filter) const {
    switch (filter) {
    case LevelFilter::All: return _baseLevels;
    case LevelFilter::Loop: return LoopedLevels(_baseLevels);
    }
    throw ArgumentError("There is no such level filter.", "filter");
}

void LevelServiceSettings::Describe(Fields& fields) {
    fields.Add("poolLevels", poolLevels).Add("baseLevelContainer", baseLevelContainer).Add("testLevel", testLevel);
}

// All or nothing: blank IDs are skipped, but one duplicate or unknown ID rejects the whole list.
std::optional<Levels> LevelServiceSettings::Resolve(const std::vector<std::string>& ids) const {
    if (ids.empty())
        return Refuse("Parsed JSON contains no level IDs.");
    Levels order;
    // The views point into ids, which outlives this set.
    std::set<std::string_view> seen;
    for (const std::string& id : ids) {
        if (Strings::IsBlank(id))
            continue;
        if (!seen.insert(id).second)
            return Refuse("Duplicate ID found in JSON: " + id);
        // emplace_back returns the new entry, so this tests the level just found.
        if (!order.emplace_back(poolLevels->Find(id)))
            return Refuse("ID not found in pool or level is null: " + id);
    }
    // Counts available levels, not entries: five resolved IDs with one available level are
    // refused.
    if (std::ranges::count_if(order, &BaseLevel::Available) < 2)
        return Refuse("Parsed JSON contains fewer than two playable levels.");
    return order;
}

} // namespace Quorvane::LevelSystem
