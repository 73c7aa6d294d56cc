#include "Framework/Halvex/OrbinHalvexInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/Analytics/HalvexAnalyticsService.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/Assets/HalvexAssets.h"
#include "Framework/Halvex/Billing/BillingException.h"
#include "Framework/Halvex/Billing/HalvexBillingService.h"
#include "Framework/Halvex/HalvexHandler.h"
#include "Framework/Halvex/LiveOps/HalvexLiveOpsCalendar.h"
#include "Framework/Halvex/Privacy/ATT/AppTrackingTransparencyService.h"
#include "Framework/Halvex/Privacy/ATT/AttDialogAdapter.h"
#include "Framework/Halvex/Privacy/Common/PrivacyWebAdapter.h"
#include "Framework/Halvex/Privacy/Consents/ConsentsService.h"
#include "Framework/Halvex/Privacy/Erasure/EraserAdapter.h"
#include "Framework/Halvex/Privacy/Erasure/ErasureDialogAdapter.h"
#include "Framework/Halvex/Privacy/Erasure/ErasureService.h"
#include "Framework/Halvex/Privacy/FEV/CustomFevDialogAdapter.h"
#include "Framework/Halvex/Privacy/FEV/FevService.h"
#include "Framework/Halvex/Privacy/GDPR/CustomGdprDialogAdapter.h"
#include "Framework/Halvex/Privacy/GDPR/GdprService.h"
#include "Framework/Halvex/Privacy/PSA/PsaService.h"
#include "Framework/Halvex/Privacy/PrivacyProvider.h"
#include "Framework/Halvex/Privacy/TCF/ConsentAdapterFactory.h"
#include "Framework/Halvex/Privacy/TCF/TcfConsentService.h"
#include "Framework/Halvex/Privacy/TermsService/TermsService.h"
#include "Framework/Halvex/Privacy/TermsService/TosDialogAdapter.h"
#include "Framework/Halvex/RequestGate/ServerRequestHandler.h"
#include "Framework/Halvex/Session/HalvexSessionService.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"
#include "Framework/Halvex/Storage/HalvexStorageService.h"

namespace Quorvane::Framework {
namespace {

void InstallSession(Container& container) {
    container.Bind<SessionAdapterFactory>();
    container.Bind<HalvexSessionService, ISessionProvider, ISessionInitializer>();
}

// The privacy start-up, its facade and its flows. The age check and the GDPR flow depend on the factory base of
// their dialogs' adapters, so that a game can bind a factory of its own.
void InstallPrivacy(Container& container) {
    container.Bind<EraserProvider, IEraserProvider>();
    container.Bind<ErasureDialogAdapterFactory>();
    container.Bind<ConsentAdapterFactory>();
    container.Bind<ErasureService, IErasureService>();
    container.Bind<PrivacyProvider, IPrivacyProvider, IPrivacyServiceInitializer, IOrbinFrameworkDisposable>();
    container.Bind<PrivacyWebAdapter, IPrivacyWebAdapter>();
    container.Bind<ConsentsService, IConsentsService>();
    container.Bind<TermsService, ITermsService>();
    container.Bind<FevService, IFevService>();
    container.Bind<GdprService, IGdprService>();
    container.Bind<AppTrackingTransparencyService, IAppTrackingTransparencyService>();
    container.Bind<TcfConsentService, ITcfConsentService>();
    container.Bind<PsaService, IPsaService>();
    container.Bind<TosDialogAdapterFactory>();
    container.Bind<AttDialogAdapterFactory>();
    container.Bind<CustomFevDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncFevDialogAdapter>>();
    container.Bind<CustomGdprDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncGdprDialogAdapter>>();
}

} // namespace

// The order is fixed. The privacy services go between the session and the handler; purchases between the calendar
// and the storage, then the billing errors, and last the game-server request gate, which waits for them.
void OrbinHalvexInstaller::Install(Container& container) {
    InstallSession(container);
    InstallPrivacy(container);
    container.Bind<HalvexHandler, IHalvexHandlerProvider, IHalvexHandlerInitializer, IOrbinFrameworkDisposable>();
    container.Bind<HalvexAnalyticsService, IHalvexAnalyticsProvider, IHalvexAnalyticsInitializer,
                   IOrbinFrameworkDisposable>();
    container.Bind<HalvexAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
    container.Bind<HalvexAssets, IAssetsProvider, IAssetsServiceInitializer>();
    container.Bind<HalvexLiveOpsCalendar, ILiveOpsCalendarProvider, ILiveOpsCalendarInitializer,
                   IOrbinFrameworkAddonInitializable, IOrbinFrameworkDisposable>();
    container.Bind<HalvexBillingService, IIAPProvider, IIAPServiceInitializer, IOrbinFrameworkAddonInitializable,
                   IOrbinFrameworkDisposable>();
    container.Bind<HalvexStorageService, IStorageProvider, IStorageServiceInitializer, IOrbinFrameworkDisposable>();
    container.Bind<BillingExceptionHandler, IBillingExceptionHandler>();
    container.Bind<SignIn::ServerRequestHandler>();
}

} // namespace Quorvane::Framework
