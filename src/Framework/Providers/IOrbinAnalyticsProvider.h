// Analytics: what is reported here once is passed on to each analytics service that takes it.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Analytics/AnalyticsParameters.h"
#include "Framework/Analytics/ImpressionData.h"

#include <exception>
#include <string>

namespace Quorvane::Framework {

class GameEvent;
class ProgressionEvent;

class IOrbinAnalyticsProvider : public virtual IDisposable {
public:
    virtual bool IsReady() const = 0;
    /// Unix seconds in decimal digits; "0" when none is stored.
    virtual std::string FirstOpenTime() const = 0;
    virtual void SetConsent(bool consent) = 0;
    /// Levels are not timed while the game is paused.
    virtual void OnApplicationPaused(bool paused) = 0;

    virtual void TrackEvent(const std::string& eventName) = 0;
    /// Leaves `parameters` as they were sent: without the entries that lack a key or a value, and with every value
    /// as its JSON text.
    virtual void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) = 0;
    /// For parameters that nobody reads afterwards.
    void TrackEvent(const std::string& eventName, AnalyticsParameters&& parameters) {
        TrackEvent(eventName, parameters);
    }
    virtual void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) = 0;
    virtual void TrackLogProgress(const std::string& progress, int status) = 0;
    virtual void TrackCrash(const std::exception& error) = 0;
    /// Goes to the backend alone.
    virtual void LogPostInstallEvent(const std::string& eventName) = 0;
    virtual void SetUserProperty(const std::string& property, const AnalyticsValue& value, bool refreshCatalog) = 0;
    virtual void SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) = 0;
    virtual void SetCurrentScene(const std::string& scene) = 0;

    virtual void OnGameStarted(GameEvent& gameEvent) = 0;
    virtual void OnGamePlayed(GameEvent& gameEvent) = 0;
    /// Names the level in crash reports.
    virtual void SetLevelId(int levelIndex, const std::string& levelId) = 0;

    virtual void OnBannerShow(const ImpressionData& impression) = 0;
    virtual void OnBannerClick(const ImpressionData& impression) = 0;
    virtual void OnBannerRefresh() = 0;
    virtual void OnInterstitialShown(const std::string& placement) = 0;
    virtual void OnInterstitialShown(const ImpressionData& impression) = 0;
    virtual void OnInterstitialClicked(const ImpressionData& impression) = 0;
    virtual void OnRewardedShown(const std::string& placement, const AnalyticsParameters& extras) = 0;
    virtual void OnRewardedShown(const ImpressionData& impression) = 0;
    virtual void OnRewardedClicked(const ImpressionData& impression) = 0;
    virtual void OnRewardedComplete(const std::string& placement) = 0;
    virtual void OnAppOpenShown(const ImpressionData& impression) = 0;
    virtual void OnAppOpenClicked(const ImpressionData& impression) = 0;
    virtual void OnPortfolioShown(const std::string& placement) = 0;

    /// Paid impressions. `extras` must not repeat a key of the event's own.
    virtual void OnMediationImpressionTracked(double revenue, const std::string& networkName,
                                              const std::string& adUnitId, const std::string& adType,
                                              const std::string& placement, const std::string& placementName,
                                              const AnalyticsParameters& extras) = 0;
    virtual void OnSecondaryMediationImpressionTracked(double revenue, const std::string& networkName,
                                                       const std::string& adUnit, const std::string& placement,
                                                       const std::string& placementName,
                                                       const AnalyticsParameters& extras) = 0;
    /// Of a cross-promotion ad.
    virtual void OnHalvexImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                           const std::string& placement, const std::string& placementName,
                                           const AnalyticsParameters& extras) = 0;

    /// Raised after each paid impression.
    Event<const ImpressionData&> OnImpressionTracked;
};

} // namespace Quorvane::Framework
