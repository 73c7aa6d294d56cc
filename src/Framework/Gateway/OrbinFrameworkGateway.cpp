/*
 * Runs the framework through repeated cycles of start-up, use and teardown on one gateway object.
 * Initialize makes the listener object and starts the initializer without waiting for it, and the
 * gateway counts as ready only once that task ends without an exception. Restart disposes, loads
 * the first scene and calls Initialize again, so the references taken by the constructor serve
 * each cycle. In between, pause, focus and game notices are passed on to subscribers, ads,
 * analytics and the Halvex handler.
 */
#include "Framework/Gateway/OrbinFrameworkGateway.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Combinators.h"
#include "Framework/Gateway/ApplicationListeners.h"
#include "Framework/Gateway/OrbinFrameworkDisposer.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAdProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"

namespace Quorvane::Framework {

OrbinFrameworkGateway::OrbinFrameworkGateway(IOrbinFrameworkInitializer& initializer, IOrbinFrameworkDisposer& disposer,
                                             IDebugAdapter& debugAdapter, IHalvexHandlerProvider& halvexHandler,
                                             Scene& scene, ISessionProvider& session, IIAPProvider& iap,
                                             IRatingProvider& rating, IAdProvider& ad, IPrivacyProvider& privacy,
                                             ILiveOpsCalendarProvider& liveOpsCalendar, IStorageProvider& storage,
                                             IAssetsProvider& assets, IAppConfigurationProvider& appConfiguration,
                                             IDeepLinkProvider& deepLink, IOrbinAnalyticsProvider& orbinAnalytics,
                                             IOptimizationServiceProvider& optimization, ISupportProvider& support)
    : _initializer(initializer),
      _disposer(disposer),
      _debugAdapter(debugAdapter),
      _halvexHandler(halvexHandler),
      _scene(scene),
      _services{
          .session = &session,
          .appConfiguration = &appConfiguration,
          .ad = &ad,
          .iap = &iap,
          .rating = &rating,
          .privacy = &privacy,
          .liveOpsCalendar = &liveOpsCalendar,
          .storage = &storage,
          .assets = &assets,
          .deepLink = &deepLink,
          .orbinAnalytics = &orbinAnalytics,
          .optimization = &optimization,
          .support = &support,
      } {
    // Subscribed in the constructor and not in Initialize, which runs again on each restart: a
    // second subscription would make one request restart the framework twice.
    Keep(_halvexHandler.RestartFromSplashScreenAction().Subscribe([this] { Restart(); }));
}

void OrbinFrameworkGateway::Initialize() {
    CreateListenerObject();
    Init().Detach();
}

void OrbinFrameworkGateway::CreateListenerObject() {
    // After a restart the object from the first start is still there. A second set of listeners
    // would report one pause twice.
    if (_listenerObject)
        return;
    SceneObject& listeners = _scene.CreateObject("OrbinFrameworkGatewayHelper");
    listeners.KeepAcrossScenes();
    Keep(listeners.Add<ApplicationPauseListener>().OnApplicationPauseAction().Subscribe(
        [this](bool paused) { OnApplicationPaused(paused); }));
    Keep(listeners.Add<ApplicationFocusListener>().OnApplicationFocusAction().Subscribe(
        [this](bool focused) { OnApplicationFocus.Raise(focused); }));
    _listenerObject = &listeners;
}

Task<> OrbinFrameworkGateway::Init() {
    if (_isReady) {
        _debugAdapter.LogWarning(Tag, "OrbinFrameworkGateway already initialized");
        co_return;
    }
    // Dispose leaves the source of the run before cancelled, and its token would end this start-up
    // at once.
    _cancellation = CancellationSource();
    try {
        co_await WithCancellation(_initializer.Init(), _cancellation.Token());
        // Reached only when the whole start-up has finished. A run that is cancelled or fails
        // leaves the flag false, so Init can be called again.
        _isReady = true;
    } catch (const CancelledError&) {
        _debugAdapter.Log(Tag, "Initialization cancelled");
    } catch (const DisposedError&) {
        // A step that meets a disposed service during teardown ends the same way as a cancelled
        // one, not as a failure.
        _debugAdapter.Log(Tag, "Initialization cancelled");
    }
}

void OrbinFrameworkGateway::Restart() {
    // Subscribers are told before anything is disposed.
    OnBeforeRestart.Raise();
    Dispose();
    ReloadAndInitialize().Detach();
}

Task<> OrbinFrameworkGateway::ReloadAndInitialize() {
    SceneManager& scenes = _scene.Manager();
    // Initialize must wait for the load to finish. The scene list needs at least one entry, since
    // front() is taken without a check.
    co_await scenes.LoadAsync(scenes.SceneList().front(), LoadSceneMode::Single);
    Initialize();
}

// The start-up is cancelled before the services go, so that a step that is running meets the cancellation rather
// than its disposed service, which would make it fail and be retried.
void OrbinFrameworkGateway::Dispose() {
    _disposer.BeforeDispose();
    // Without this reset the Init of the next cycle would only log its warning and return.
    _isReady = false;
    _cancellation.Cancel();
    _initializer.OnDispose();
    _disposer.Dispose();
}

void OrbinFrameworkGateway::OnGamePlayed(GameEvent& gameEvent, bool canShowAd) {
    if (canShowAd)
        _services.ad->IncreaseInterstitialCounter();
    _services.orbinAnalytics->OnGamePlayed(gameEvent);
}

void OrbinFrameworkGateway::OnApplicationPaused(bool paused) {
    OnApplicationPause.Raise(paused);
    _services.orbinAnalytics->OnApplicationPaused(paused);
    _services.ad->OnApplicationPaused(paused);
    // Only the return from a pause asks for the app-open ad. The task is detached, so the handler
    // below is told without waiting for the ad.
    if (!paused)
        IgnoreResult(_services.ad->ShowAppOpen(AppOpenPlacement::SoftLaunch, "soft_launch")).Detach();
    _halvexHandler.OnApplicationPaused(paused);
}

} // namespace Quorvane::Framework
