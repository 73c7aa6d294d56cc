#include "Framework/Gateway/OrbinFrameworkInstaller.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Ads/AdServiceInstaller.h"
#include "Framework/Analytics/AnalyticsInstaller.h"
#include "Framework/Common/ExponentialBackoffHandler.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Debug/OrbinFrameworkDebugOptions.h"
#include "Framework/ForcedUpdate/ForceUpdateService.h"
#include "Framework/Gateway/OrbinFrameworkDisposer.h"
#include "Framework/Gateway/OrbinFrameworkGateway.h"
#include "Framework/Gateway/SceneLoadSignal.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Optimization/OptimizationService.h"
#include "Framework/Popups/OrbinPopupHandler.h"
#include "Framework/Rating/RatingService.h"
#include "Framework/Save/SaveService.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/LoadingStepProvider.h"
#include "Framework/Startup/OrbinFrameworkInitializer.h"
#include "Framework/Support/DeepLinkService.h"
#include "Framework/Support/SupportProvider.h"

namespace Quorvane::Framework {

void OrbinFrameworkInstaller::InstallBindings(Container& container) {
    OrbinFrameworkGatewayInstaller::Install(container);
    AnalyticsInstaller::Install(container);
    SignalBus::Install(container);
    DebugAdapterInstaller().InstallBindings(container);
    Save::SaveInstaller().InstallBindings(container);
    OrbinHalvexInstaller::Install(container);
    GlobalizationInstaller::Install(container);
    container.Bind<ExponentialBackoffHandler>().Transient();
    OrbinFrameworkSettings::Install(container);
    InstallPopups(container);
    ForceUpdateService::Install(container);
    OptimizationInstaller::Install(container);
    container.Bind<OrbinFrameworkDebugOptions>();

    // Add-ons.
    RatingInstaller::Install(container);
    AdServiceInstaller ads;
    ads.SetMediationAdapterDetails();
    ads.InstallBindings(container);
    SupportInstaller::Install(container);
    DeepLinkInstaller::Install(container);
}

void OrbinFrameworkInstaller::InstallPopups(Container& container) {
    OrbinPopupInstaller::Install(container);
    container.BindFrom<OrbinPopupHandler>([](Injector& injector) -> OrbinPopupHandler& {
        const auto canvasTemplate = injector.Get<AssetLibrary>().Load<ObjectTemplate>(std::string(PopupCanvasPath));
        SceneObject& canvas = injector.Get<Scene>().Instantiate(canvasTemplate);
        canvas.KeepAcrossScenes();
        return canvas.Require<OrbinPopupHandler>();
    });
}

void OrbinFrameworkGatewayInstaller::Install(Container& container) {
    container.Bind<OrbinFrameworkGateway, IOrbinFrameworkGateway>();
    container.Bind<OrbinFrameworkInitializer, IOrbinFrameworkInitializer>();
    container.Bind<OrbinFrameworkDisposer, IOrbinFrameworkDisposer>();
    container.Bind<LoadingStepProvider, ILoadingStepProvider>();
    DeclareSignals<SceneLoadSignal>(container);
}

} // namespace Quorvane::Framework
