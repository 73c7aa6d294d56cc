// The order that the levels are played in: the authored one, unless the remote configuration gives a usable one.
#pragma once

#include "Systems/Core/LevelSystem/LevelContainer.h"

namespace Quorvane::LevelSystem {

enum class LevelFilter { All = 0, Loop = 1 };

class LevelServiceSettings final : public Asset {
public:
    AssetRef<LevelPoolContainer> poolLevels;
    AssetRef<LevelContainer> baseLevelContainer;
    /// Injected like the others, but never queued.
    AssetRef<BaseLevel> testLevel;

    /// Takes the order {"ids": [pool keys]}. Whatever is wrong with it is logged, and the authored order stands.
    void PopulateLevels(std::string_view json);
    bool HasRemoteOrder() const { return _hasRemoteOrder; }
    Levels GetLevels(LevelFilter filter) const;

    void Describe(Fields& fields) override;

private:
    std::optional<Levels> Resolve(const std::vector<std::string>& ids) const;

    Levels _baseLevels;
    bool _hasRemoteOrder = false;
};

} // namespace Quorvane::LevelSystem
