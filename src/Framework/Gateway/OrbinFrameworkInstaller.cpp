/*
 * Fills the container with the framework's bindings, mostly by calling the installer of each area
 * in a fixed order. The popup handler is the exception: a factory builds it from a canvas
 * template. The gateway's own installer supplies the contracts that the gateway's constructor asks
 * for, so the two have to change together.
 */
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

// The rows keep this order, which is the container's: the add-on steps of start-up run in it (rating, the calendar and
// purchases of the backend, ads, the mobile SDK), and the disposer goes through the services in it.
void OrbinFrameworkInstaller::InstallBindings(Container& container) {
    InstallPopups(container);
    OrbinFrameworkGatewayInstaller::Install(container);
    RatingInstaller::Install(container);
    DeepLinkInstaller::Install(container);
    AnalyticsInstaller::Install(container);
    SignalBus::Install(container);
    DebugAdapterInstaller().InstallBindings(container);
    SupportInstaller::Install(container);
    OptimizationInstaller::Install(container);
    Save::SaveInstaller().InstallBindings(container);
    OrbinHalvexInstaller::Install(container); // With the game-server request gate, last of its bindings.
    GlobalizationInstaller::Install(container);
    // Transient gives each request a handler of its own instead of one that all users share.
    container.Bind<ExponentialBackoffHandler>().Transient();
    OrbinFrameworkSettings::Install(container);
    // This installer is an object and not a static call, because the adapter details are set on it
    // before it makes its bindings.
    AdServiceInstaller ads;
    ads.SetMediationAdapterDetails();
    ads.InstallBindings(container);
    // Kept apart from the analytics row further up, since the mobile SDK's start-up step has to
    // come after the ads while the other analytics bindings come early.
    AnalyticsInstaller::InstallMobileSdkBootstrap(container);
    ForceUpdateService::Install(container);
    container.Bind<OrbinFrameworkDebugOptions>();
}

void OrbinFrameworkInstaller::InstallPopups(Container& container) {
    OrbinPopupInstaller::Install(container);
    // The factory takes the asset library and the scene from the injector that it is handed, so
    // neither has to be passed to the installer.
    container.BindFrom<OrbinPopupHandler>([](Injector& injector) -> OrbinPopupHandler& {
        const auto canvasTemplate = injector.Get<AssetLibrary>().Load<ObjectTemplate>(std::string(PopupCanvasPath));
        SceneObject& canvas = injector.Get<Scene>().Instantiate(canvasTemplate);
        // The handler returned below is a component of this canvas. If a scene load destroyed the
        // canvas, the reference given to the container would dangle.
        canvas.KeepAcrossScenes();
        return canvas.Require<OrbinPopupHandler>();
    });
}

void OrbinFrameworkGatewayInstaller::Install(Container& container) {
    container.Bind<OrbinFrameworkGateway, IOrbinFrameworkGateway>();
    // The gateway takes the initializer and the disposer by their interfaces, which this row and
    // the next one supply.
    container.Bind<OrbinFrameworkInitializer, IOrbinFrameworkInitializer>();
    container.Bind<OrbinFrameworkDisposer, IOrbinFrameworkDisposer>();
    container.Bind<LoadingStepProvider, ILoadingStepProvider>();
    DeclareSignals<SceneLoadSignal>(container);
}

} // namespace Quorvane::Framework
