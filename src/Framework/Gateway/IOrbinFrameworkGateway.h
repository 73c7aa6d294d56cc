// The game's one door to the framework.
#pragma once

#include "Engine/Core/Event.h"

namespace Quorvane::Framework {

class GameEvent;
class IAdProvider;
class IAppConfigurationProvider;
class IAssetsProvider;
class IDeepLinkProvider;
class IIAPProvider;
class ILiveOpsCalendarProvider;
class IOptimizationServiceProvider;
class IOrbinAnalyticsProvider;
class IPrivacyProvider;
class IRatingProvider;
class ISessionProvider;
class IStorageProvider;
class ISupportProvider;

/// The framework's providers, every one of them always there: the gateway fills each from a binding that the container
/// requires, so no field is ever null and no reader tests for it. Pointers rather than references keep the record
/// plain, so that a test's stand-in gateway sets only what the code under test reaches.
struct OrbinFrameworkServices {
    ISessionProvider* session = nullptr;
    IAppConfigurationProvider* appConfiguration = nullptr;
    IAdProvider* ad = nullptr;
    IIAPProvider* iap = nullptr;
    IRatingProvider* rating = nullptr;
    IPrivacyProvider* privacy = nullptr;
    ILiveOpsCalendarProvider* liveOpsCalendar = nullptr;
    IStorageProvider* storage = nullptr;
    IAssetsProvider* assets = nullptr;
    IDeepLinkProvider* deepLink = nullptr;
    IOrbinAnalyticsProvider* orbinAnalytics = nullptr;
    IOptimizationServiceProvider* optimization = nullptr;
    ISupportProvider* support = nullptr;
};

class IOrbinFrameworkGateway {
public:
    virtual ~IOrbinFrameworkGateway() = default;

    virtual bool IsReady() const = 0;
    virtual const OrbinFrameworkServices& Services() const = 0;
    virtual void Restart() = 0;
    virtual void OnGamePlayed(GameEvent& gameEvent, bool canShowAd) = 0;

    Event<bool> OnApplicationPause;
    Event<bool> OnApplicationFocus;
    Event<> OnBeforeRestart;
};

} // namespace Quorvane::Framework
