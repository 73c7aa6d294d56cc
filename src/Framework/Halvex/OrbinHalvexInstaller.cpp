#include "Framework/Halvex/OrbinHalvexInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/Analytics/HalvexAnalyticsService.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/Assets/HalvexAssets.h"
#include "Framework/Halvex/HalvexHandler.h"
#include "Framework/Halvex/LiveOps/HalvexLiveOpsCalendar.h"
#include "Framework/Halvex/Session/HalvexSessionService.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"
#include "Framework/Halvex/Storage/HalvexStorage.h"

namespace Quorvane::Framework {
namespace {

void InstallSession(Container& container) {
    container.Bind<SessionAdapterFactory>();
    container.Bind<HalvexSessionService, ISessionProvider, ISessionInitializer>();
}

} // namespace

// The order is fixed. The privacy services, once they exist, go between the session and the handler; purchases
// between the calendar and the storage, and the billing errors last.
void OrbinHalvexInstaller::Install(Container& container) {
    InstallSession(container);
    container.Bind<HalvexHandler, IHalvexHandlerProvider, IHalvexHandlerInitializer, IOrbinFrameworkDisposable>();
    container.Bind<HalvexAnalyticsService, IHalvexAnalyticsProvider, IHalvexAnalyticsInitializer,
                   IOrbinFrameworkDisposable>();
    container.Bind<HalvexAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
    container.Bind<HalvexAssets, IAssetsProvider, IAssetsServiceInitializer>();
    container.Bind<HalvexLiveOpsCalendar, ILiveOpsCalendarProvider, ILiveOpsCalendarInitializer,
                   IOrbinFrameworkAddonInitializable, IOrbinFrameworkDisposable>();
    container.Bind<HalvexStorage, IStorageProvider, IStorageServiceInitializer, IOrbinFrameworkDisposable>();
}

} // namespace Quorvane::Framework
