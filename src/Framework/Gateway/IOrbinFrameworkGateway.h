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

/// The framework's providers. One that is not part of this build is null.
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
