// Starts the client library, holds the login flags, and cycles the other backend services on a reload.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane::Framework {

class IDebugAdapter;

class HalvexHandler final : public Object,
                            public IHalvexHandlerProvider,
                            public IHalvexHandlerInitializer,
                            public IOrbinFrameworkDisposable {
public:
    /// The other services depend on this one, so it looks them up only when it needs them.
    HalvexHandler(Container& container, IDebugAdapter& debugAdapter)
        : _container(container), _debugAdapter(debugAdapter) {}

    bool IsReady() const override { return _isReady; }
    Task<> PreLoadInitAsync() override;
    void Dispose() override;

    const Event<>& RestartFromSplashScreenAction() const override { return _restartRequested; }
    bool IsLoggedIn() const override { return _isLoggedIn && !_isLoginInProgress; }
    bool IsLoginInProgress() const override { return _isLoginInProgress; }
    bool IsSessionLoggedIn() const override { return _isLoggedIn; }
    void OnApplicationPaused(bool paused) override;
    void RestartFromSplashScreen() override { _restartRequested.Raise(); }
    void Reload() override;
    void SetIsLoginInProgress(bool inProgress) override { _isLoginInProgress = inProgress; }
    void SetIsLoggedIn(bool loggedIn) override { _isLoggedIn = loggedIn; }

private:
    void CleanUp();
    Task<> RestartServices();

    Container& _container;
    IDebugAdapter& _debugAdapter;
    Event<> _restartRequested;
    bool _isReady = false;
    bool _isLoggedIn = false;
    bool _isLoginInProgress = false;
};

} // namespace Quorvane::Framework
