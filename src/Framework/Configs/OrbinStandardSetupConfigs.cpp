/*
 * Pairs each remote switch with a key text, so that code working on Fields reaches the member by
 * name.
 */
#include "Framework/Configs/OrbinStandardSetupConfigs.h"

namespace Quorvane::Framework {

void OrbinStandardSetupConfigData::Describe(Fields& fields) {
    // The only key here that begins in lower case. Keys are texts of their own, so renaming a
    // member must not change them.
    fields.Add("activeGameSetup", activeGameSetup);
    fields.Add("HasAdOnGameSceneReload", hasAdOnGameSceneReload);
    fields.Add("HasAdInFirstLevel", hasAdInFirstLevel);
    fields.Add("HasAdOnLevelComplete", hasAdOnLevelComplete);
    fields.Add("HasAdOnMiniGameComplete", hasAdOnMiniGameComplete);
    fields.Add("HasAdOnApplicationPause", hasAdOnApplicationPause);
    fields.Add("ApplicationPauseAdWaitDuration", applicationPauseAdWaitDuration);
    fields.Add("EnableGarbageCollection", enableGarbageCollection);
    fields.Add("EnableUnloadUnusedAsset", enableUnloadUnusedAsset);
}

} // namespace Quorvane::Framework
