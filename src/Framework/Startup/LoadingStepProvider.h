// The list of start-up steps: the eleven named ones in their fixed order, whatever serves them, then every external
// and every add-on participant that the container holds.
#pragma once

#include "Framework/Startup/IOrbinFrameworkInitializer.h"

#include <array>

namespace Quorvane::Framework {

class LoadingStepProvider final : public ILoadingStepProvider {
public:
    /// Every named participant is required: the container refuses to build this without one.
    LoadingStepProvider(IHalvexHandlerInitializer& halvexHandler, ISessionInitializer& session,
                        IAppConfigurationInitializer& appConfiguration, IForceUpdateInitializer& forceUpdate,
                        IOrbinAnalyticsInitializer& orbinAnalytics, IHalvexAnalyticsInitializer& halvexAnalytics,
                        IStorageServiceInitializer& storage, IAssetsServiceInitializer& assets,
                        IPrivacyServiceInitializer& privacy, IDeepLinkInitializer& deepLink,
                        IOptimizationServiceInitializer& optimization,
                        std::vector<IOrbinFrameworkExternalInitializable*> externals,
                        std::vector<IOrbinFrameworkAddonInitializable*> addons);

    /// Logs "Found {n} loading steps".
    std::vector<LoadingStep> GetLoadingSteps() override;

private:
    std::array<LoadingStep, 11> _named;
    std::vector<IOrbinFrameworkExternalInitializable*> _externals;
    std::vector<IOrbinFrameworkAddonInitializable*> _addons;
};

} // namespace Quorvane::Framework
