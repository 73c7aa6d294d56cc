/*
 * Registers the scene components of this layer in a single list, with their full headers included
 * for the template arguments. A new component here needs its header and an entry in the list
 * before data can name it.
 */
#include "SceneGlue/SceneGlueTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "SceneGlue/ApplicationPauseInterstitialHandler.h"
#include "SceneGlue/BannerSpace.h"
#include "SceneGlue/CanvasCameraHandler.h"
#include "SceneGlue/MainSceneInstaller.h"
#include "SceneGlue/PlatformDependencyHandler.h"
#include "SceneGlue/RewardedAvailabilityChecker.h"

namespace Quorvane {

void RegisterSceneGlueTypes(TypeRegistry& types) {
    types.Add<MainSceneInstaller, CanvasCameraHandler, ApplicationPauseInterstitialHandler, RewardedAvailabilityChecker,
              PlatformDependencyHandler, BannerSpace>();
}

} // namespace Quorvane
