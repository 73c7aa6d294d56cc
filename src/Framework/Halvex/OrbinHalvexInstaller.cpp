#include "Framework/Halvex/OrbinHalvexInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/Assets/HalvexAssets.h"
#include "Framework/Halvex/HalvexHandler.h"
#include "Framework/Halvex/LiveOps/HalvexLiveOpsCalendar.h"
#include "Framework/Halvex/Session/HalvexSessionService.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"

namespace Quorvane::Framework {
namespace {

void InstallSession(Container& container) {
    container.Bind<SessionAdapterFactory>();
    container.Bind<HalvexSessionService, ISessionProvider, ISessionInitializer>();
}

} // namespace

// The order is fixed. The privacy services, once they exist, go between the session and the handler; the analytics
// bridge after the handler; the assets, the calendar, purchases, storage and the billing errors after the
// configuration.
void OrbinHalvexInstaller::Install(Container& container) {
    InstallSession(container);
    container.Bind<HalvexHandler, IHalvexHandlerProvider, IHalvexHandlerInitializer, IOrbinFrameworkDisposable>();
    container.Bind<HalvexAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
    container.Bind<HalvexAssets, IAssetsProvider, IAssetsServiceInitializer>();
    container.Bind<HalvexLiveOpsCalendar, ILiveOpsCalendarProvider, ILiveOpsCalendarInitializer,
                   IOrbinFrameworkAddonInitializable, IOrbinFrameworkDisposable>();
}

} // namespace Quorvane::Framework
