// The start-up step that offers, or demands, a newer version of the game. When the remote configuration asks for the
// check and publishes a newer version than this one, the update popup is shown and start-up waits until it closes.
// A forced update cannot be closed, so start-up stays there and the way on is the store.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane {
class Application;
class Container;
class SignalBus;
} // namespace Quorvane

namespace Quorvane::Framework {

class IOrbinAnalyticsProvider;
class OrbinFrameworkConfigs;
class OrbinPopupHandler;
struct OrbinPopupOnCloseSignal;

class ForceUpdateService final : public Object, public IForceUpdateInitializer, public IOrbinFrameworkDisposable {
public:
    ForceUpdateService(const OrbinFrameworkConfigs& configs, IOrbinAnalyticsProvider& analytics,
                       OrbinPopupHandler& popupHandler, SignalBus& signalBus, const Application& application);

    bool IsReady() const override { return _isReady; }
    Task<> PreLoadInitAsync() override;
    /// Also ends a wait for the popup.
    void Dispose() override;

    /// Binds the service under its contracts.
    static void Install(Container& container);

private:
    bool IsUpdateOffered() const;
    Task<> OfferUpdate();
    void OnPopupClosed(const OrbinPopupOnCloseSignal& signal);

    const OrbinFrameworkConfigs& _configs;
    IOrbinAnalyticsProvider& _analytics;
    OrbinPopupHandler& _popupHandler;
    SignalBus& _signalBus;
    const Application& _application;
    CancellationSource _cancellation;
    CompletionSource<> _popupClosed;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
