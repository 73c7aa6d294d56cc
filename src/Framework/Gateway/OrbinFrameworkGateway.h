// The framework's one door for the game: it starts the framework when its container does, hands out the services,
// passes the application's pause and focus on, and can restart the whole framework from the loading scene.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"

namespace Quorvane {
class Scene;
class SceneObject;
} // namespace Quorvane

namespace Quorvane::Framework {

class IDebugAdapter;
class IHalvexHandlerProvider;
class IOrbinFrameworkDisposer;
class IOrbinFrameworkInitializer;

class OrbinFrameworkGateway final : public Object,
                                    public IOrbinFrameworkGateway,
                                    public IInitializable,
                                    public IDisposable {
public:
    /// `scene` is the persistent one, which keeps the listeners across scene loads.
    OrbinFrameworkGateway(IOrbinFrameworkInitializer& initializer, IOrbinFrameworkDisposer& disposer,
                          IDebugAdapter& debugAdapter, IHalvexHandlerProvider& halvexHandler, Scene& scene,
                          ISessionProvider& session, IIAPProvider& iap, IRatingProvider& rating, IAdProvider& ad,
                          IPrivacyProvider& privacy, ILiveOpsCalendarProvider& liveOpsCalendar,
                          IStorageProvider& storage, IAssetsProvider& assets,
                          IAppConfigurationProvider& appConfiguration, IDeepLinkProvider& deepLink,
                          IOrbinAnalyticsProvider& orbinAnalytics, IOptimizationServiceProvider& optimization,
                          ISupportProvider& support);

    bool IsReady() const override { return _isReady; }
    const OrbinFrameworkServices& Services() const override { return _services; }
    /// Disposes the services, reopens the first scene of the build and starts the framework again.
    void Restart() override;
    void OnGamePlayed(GameEvent& gameEvent, bool canShowAd) override;

    void Initialize() override;
    void Dispose() override;

private:
    static constexpr std::string_view Tag = "OrbinFrameworkGateway";

    void CreateListenerObject();
    Task<> Init();
    Task<> ReloadAndInitialize();
    void OnApplicationPaused(bool paused);

    IOrbinFrameworkInitializer& _initializer;
    IOrbinFrameworkDisposer& _disposer;
    IDebugAdapter& _debugAdapter;
    IHalvexHandlerProvider& _halvexHandler;
    Scene& _scene;
    OrbinFrameworkServices _services;
    CancellationSource _cancellation;
    Handle<SceneObject> _listenerObject;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
