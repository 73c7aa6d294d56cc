// Which levels there are, and their authored order.
#pragma once

#include "Systems/Core/LevelSystem/BaseLevel.h"

#include <map>

namespace Quorvane::LevelSystem {

using Levels = std::vector<AssetRef<BaseLevel>>;

/// Those that are played after the first round too.
Levels LoopedLevels(Levels levels);

/// Every level, under the key by which a remote order names it.
class LevelPoolContainer final : public Asset {
public:
    std::map<std::string, AssetRef<BaseLevel>> idLevelPairs;

    /// Null when there is none.
    AssetRef<BaseLevel> Find(const std::string& key) const;

    void Describe(Fields& fields) override;
};

class LevelContainer final : public Asset {
public:
    struct LevelsJson {
        std::vector<std::string> ids;

        void Describe(Fields& fields);
    };

    Levels levels;
    /// What ToJson wrote last.
    std::string levelsJson;

    Levels GetLevels(bool onlyLoopedLevel) const { return onlyLoopedLevel ? LoopedLevels(levels) : levels; }

    // For authoring. One writes the levels' unique ids; the other takes them as pool keys and skips unknown ones.
    void ToJson();
    void FromJson(const LevelPoolContainer& pool, std::string_view json);

    void Describe(Fields& fields) override;
    void Read(const JsonReader& reader) override;
};

} // namespace Quorvane::LevelSystem
