// The game's remote switches.
#pragma once

#include "Framework/Configs/HalvexConfigWrapper.h"

namespace Quorvane::Framework {

struct OrbinStandardSetupConfigData final : IConfigurable {
    /// The level order, as the text {"ids": [...]} of pool keys. Any other text leaves the authored order.
    std::string activeGameSetup = "default";
    bool hasAdOnGameSceneReload = true;
    bool hasAdInFirstLevel = false;
    bool hasAdOnLevelComplete = false;
    bool hasAdOnMiniGameComplete = false;
    bool hasAdOnApplicationPause = false;
    int applicationPauseAdWaitDuration = 90; ///< Seconds.
    bool enableGarbageCollection = true;
    bool enableUnloadUnusedAsset = true;

    void Describe(Fields& fields);
};

class OrbinStandardSetupConfigs final
    : public HalvexConfigWrapper<OrbinStandardSetupConfigs, OrbinStandardSetupConfigData> {
public:
    std::string_view RuleName() const override { return "OrbinStandardSetup Configs"; }
    std::string_view ConfigName() const override { return "OrbinStandardSetupConfigData"; }
};

} // namespace Quorvane::Framework
