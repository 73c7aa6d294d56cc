#include "Framework/Halvex/OrbinHalvexInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/Analytics/HalvexAnalyticsService.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/Assets/HalvexAssets.h"
#include "Framework/Halvex/HalvexHandler.h"
#include "Framework/Halvex/LiveOps/HalvexLiveOpsCalendar.h"
#include "Framework/Halvex/Privacy/FEV/CustomFevDialogAdapter.h"
#include "Framework/Halvex/Privacy/FEV/FevService.h"
#include "Framework/Halvex/Privacy/GDPR/CustomGdprDialogAdapter.h"
#include "Framework/Halvex/Privacy/GDPR/GdprService.h"
#include "Framework/Halvex/Privacy/TCF/ConsentAdapterFactory.h"
#include "Framework/Halvex/Privacy/TCF/TcfConsentService.h"
#include "Framework/Halvex/Session/HalvexSessionService.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"
#include "Framework/Halvex/Storage/HalvexStorage.h"

namespace Quorvane::Framework {
namespace {

void InstallSession(Container& container) {
    container.Bind<SessionAdapterFactory>();
    container.Bind<HalvexSessionService, ISessionProvider, ISessionInitializer>();
}

// The flows that show the game's own dialogs depend on the factory base, so that a game can bind a factory of its own.
void InstallDialogFlows(Container& container) {
    container.Bind<ConsentAdapterFactory>();
    container.Bind<TcfConsentService, ITcfConsentService>();
    container.Bind<CustomFevDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncFevDialogAdapter>>();
    container.Bind<FevService, IFevService>();
    container.Bind<CustomGdprDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncGdprDialogAdapter>>();
    container.Bind<GdprService, IGdprService>();
}

} // namespace

// The order is fixed. The privacy services, once they exist, go between the session and the handler; purchases
// between the calendar and the storage, and the billing errors last.
void OrbinHalvexInstaller::Install(Container& container) {
    InstallSession(container);
    InstallDialogFlows(container);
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
