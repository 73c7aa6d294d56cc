// The one analytics service. Every event and user property of the app passes through it, on to the game-analytics
// SDK, the mobile analytics SDK, the backend's analytics channel and the crash reporter, each by its own rules.
// It also times the levels of the framework's level start and end, and sends the reach-day and reach-level events.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Analytics/ProgressionEvent.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <optional>

namespace Quorvane {
// Forward declarations are enough here because the class holds these types by reference only. Code
// that calls into them needs their full headers.
class Application;
class Preferences;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class DayIndexTracker;
class IAppConfigurationProvider;
class IHalvexAnalyticsProvider;
class IIAPProvider;
class OrbinFrameworkConfigs;
struct PurchaseData;
class OrbinFrameworkSettings;

// One object plays three roles: start-up awaits it as an initializer, the rest of the app reports
// through it as a provider, and it is ticked. The roles share the fields below, so what one call
// sets is there for the next, whichever interface it came through.
class OrbinAnalytics final : public Object,
                             public IOrbinAnalyticsInitializer,
                             public IOrbinAnalyticsProvider,
                             public ITickable {
public:
    static constexpr std::string_view Tag = "OrbinAnalytics";

    // The arguments are kept as references and not owned, so all nine must outlive this object.
    // Settings, configs, application and time come in as const: the class reads them but cannot
    // change them through these members.
    OrbinAnalytics(const OrbinFrameworkSettings& settings, DayIndexTracker& dayIndexTracker,
                   IHalvexAnalyticsProvider& halvexAnalytics, IAppConfigurationProvider& appConfiguration,
                   IIAPProvider& purchases, const OrbinFrameworkConfigs& configs, const Application& application,
                   Preferences& preferences, const Time& time);

    // Reads a plain flag that starts false, so a caller that asks too early gets false and no
    // wait.
    bool IsReady() const override { return _isReady; }
    /// Every start-up subscribes anew, so that a restart does not track anything twice.
    Task<> LoadInitAsync() override;
    void Tick() override;
    void Dispose() override;

    std::string FirstOpenTime() const override;
    void SetConsent(bool consent) override;
    // A plain assignment, so a repeated call with the same value changes nothing. No timer is
    // touched here; only the flag is.
    void OnApplicationPaused(bool paused) override { _canCount = !paused; }

    using IOrbinAnalyticsProvider::TrackEvent;
    // Declaring overloads here hides the base's others of that name under C++ lookup. The using
    // line above brings them back, so keep the two together.
    void TrackEvent(const std::string& eventName) override;
    // The list is taken by non-const reference, so it may come back changed. A caller that wants
    // to use its list again should pass a copy.
    void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) override;
    void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) override;
    void TrackLogProgress(const std::string& progress, int status) override;
    void TrackCrash(const std::exception& error) override;
    void LogPostInstallEvent(const std::string& eventName) override;
    void SetUserProperty(const std::string& property, const AnalyticsValue& value, bool refreshCatalog) override;
    void SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) override;
    void SetCurrentScene(const std::string& scene) override;

    // The event is not const, so parameters can be added to the caller's own object, as with
    // TrackEvent.
    void OnGameStarted(GameEvent& gameEvent) override;
    void OnGamePlayed(GameEvent& gameEvent) override;
    void SetLevelId(int levelIndex, const std::string& levelId) override;

    void OnBannerShow(const ImpressionData& impression) override;
    void OnBannerClick(const ImpressionData& impression) override;
    void OnBannerRefresh() override {}
    // The form with only a placement reports nothing. Overloads are chosen by argument type, so a
    // string argument ends here, while an ImpressionData goes to the next one.
    void OnInterstitialShown(const std::string& /*placement*/) override {}
    void OnInterstitialShown(const ImpressionData& impression) override;
    void OnInterstitialClicked(const ImpressionData& impression) override;
    void OnRewardedShown(const std::string& placement, const AnalyticsParameters& extras) override;
    void OnRewardedShown(const ImpressionData& impression) override;
    void OnRewardedClicked(const ImpressionData& impression) override;
    // Completion reports nothing, unlike the two rewarded "shown" forms above.
    void OnRewardedComplete(const std::string& /*placement*/) override {}
    void OnAppOpenShown(const ImpressionData& impression) override;
    void OnAppOpenClicked(const ImpressionData& impression) override;
    void OnPortfolioShown(const std::string& placement) override;

    // Of the three impression callbacks, this is the only one that is given an ad type.
    void OnMediationImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnitId,
                                      const std::string& adType, const std::string& placement,
                                      const std::string& placementName, const AnalyticsParameters& extras) override;
    void OnSecondaryMediationImpressionTracked(double revenue, const std::string& networkName,
                                               const std::string& adUnit, const std::string& placement,
                                               const std::string& placementName,
                                               const AnalyticsParameters& extras) override;
    void OnHalvexImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                   const std::string& placement, const std::string& placementName,
                                   const AnalyticsParameters& extras) override;

private:
    void StoreFirstOpenTime();
    void SetLoadUserProperties();
    void SendReachDayEvents();
    void TrackPurchase(const PurchaseData& purchase);
    void CheckInternetStatus();
    // Takes neither the ad unit nor the plain placement that the public callbacks receive, so
    // those could get here only inside the extras.
    void TrackImpression(double revenue, const std::string& networkName, const std::string& adType,
                         const std::string& placementName, const AnalyticsParameters& extras);
    // Const on both sides: it can judge an event but not repair it.
    bool IsValid(const GameEvent& gameEvent) const;

    const OrbinFrameworkSettings& _settings;
    DayIndexTracker& _dayIndexTracker;
    IHalvexAnalyticsProvider& _halvexAnalytics;
    IAppConfigurationProvider& _appConfiguration;
    IIAPProvider& _purchases;
    const OrbinFrameworkConfigs& _configs;
    const Application& _application;
    Preferences& _preferences;
    const Time& _time;
    /// The open level timers, oldest first.
    std::vector<CustomDuration> _durations;
    // There is one handle for each source, so a new start-up has to replace the old subscription
    // and cannot add a second beside it.
    Subscription _trackEventSubscription;
    Subscription _purchaseSubscription;
    // Empty until a first status is stored, which keeps "not known yet" apart from every real
    // status text.
    std::optional<std::string> _lastInternetStatus;
    // Starts false, so it stays off until something such as OnApplicationPaused(false) turns it
    // on.
    bool _canCount = false;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
