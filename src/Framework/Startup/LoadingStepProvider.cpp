/*
 * Builds the list of steps that the start-up driver runs. The named steps are fixed at
 * construction, while the external and add-on ones get their names anew on each call. The provider
 * keeps plain pointers, so the participants must outlive it and the lists it hands out.
 */
#include "Framework/Startup/LoadingStepProvider.h"

#include "Engine/Core/Names.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Startup/FrameworkInitializationLogger.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

/// "external:" or "addon:" and the class name without its namespaces.
template <class Participant>
LoadingStep Listed(std::string_view prefix, Participant* participant) {
    // Dereferencing inside typeid gives the object's own class, not the interface it is bound
    // under; a null pointer would throw std::bad_typeid. Two participants of one class under the
    // same prefix get the same name.
    return {.name = std::string(prefix) + ShortTypeName(typeid(*participant)), .initializable = participant};
}

} // namespace

// The order of the entries is the order in which the one-by-one phases run. The array holds
// exactly eleven: a twelfth entry does not compile, but dropping one without changing the size
// leaves a last step with an empty name and a null participant.
LoadingStepProvider::LoadingStepProvider(IHalvexHandlerInitializer& halvexHandler, ISessionInitializer& session,
                                         IAppConfigurationInitializer& appConfiguration,
                                         IForceUpdateInitializer& forceUpdate,
                                         IOrbinAnalyticsInitializer& orbinAnalytics,
                                         IHalvexAnalyticsInitializer& halvexAnalytics,
                                         IStorageServiceInitializer& storage, IAssetsServiceInitializer& assets,
                                         IPrivacyServiceInitializer& privacy, IDeepLinkInitializer& deepLink,
                                         IOptimizationServiceInitializer& optimization,
                                         std::vector<IOrbinFrameworkExternalInitializable*> externals,
                                         std::vector<IOrbinFrameworkAddonInitializable*> addons)
    : _named{{{"halvex_init", &halvexHandler},
              {"halvex_session", &session},
              {"halvex_appconfiguration", &appConfiguration},
              {"force_update", &forceUpdate},
              {"orbin_analytics", &orbinAnalytics},
              {"halvex_analytics", &halvexAnalytics},
              {"halvex_storage", &storage},
              {"halvex_assets", &assets},
              {"halvex_privacy", &privacy},
              {"deeplink_init", &deepLink},
              {"optimization_init", &optimization}}},
      _externals(std::move(externals)),
      _addons(std::move(addons)) {}

// Returns a copy that the caller may change or move from. Two externals and one add-on make 11 + 2
// + 1 = 14 steps. Duplicates are not removed, so a participant found in two of the lists is listed
// twice.
std::vector<LoadingStep> LoadingStepProvider::GetLoadingSteps() {
    std::vector<LoadingStep> steps(_named.begin(), _named.end());
    for (IOrbinFrameworkExternalInitializable* external : _externals)
        steps.push_back(Listed("external:", external));
    for (IOrbinFrameworkAddonInitializable* addon : _addons)
        steps.push_back(Listed("addon:", addon));
    OrbinLog::Log(FrameworkInitializationLogger::Tag, fmt::format("Found {} loading steps", steps.size()));
    return steps;
}

} // namespace Quorvane::Framework
