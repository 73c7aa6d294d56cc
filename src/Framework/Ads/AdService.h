// The one entry point for ads. It decides whether an ad may be shown (the premium gate, the pacing rules, a loaded
// ad), turns each show into a task that always ends, stamps the time of the last ad, passes interstitial occasions
// to the rating prompt, keeps the banner's state and registers the cross-promotion placements. The concrete service
// starts the SDK and hands over the format objects; any of them may be absent.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Time/Clock.h"
#include "Framework/Ads/Conditions/AppOpenAdDisplayConditions.h"
#include "Framework/Ads/Conditions/InterstitialAdDisplayConditions.h"
#include "Framework/Providers/IAdProvider.h"
#include "Framework/Settings/SettingsRecords.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "HalvexClient/CrossPromotion/Ads.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Quorvane {
class Audio;
class Screen;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class IBannerAd;
class IFullScreenAd;
class IOrbinAnalyticsProvider;
class IPortfolioAd;
class IPrivacyProvider;
class IRatingProvider;
class ISessionProvider;
class OrbinFrameworkConfigs;
class OrbinFrameworkSettings;

class IAdServiceInitializer : public IOrbinFrameworkAddonInitializable {};

class AdService : public Object, public IAdProvider, public IAdServiceInitializer, public IOrbinFrameworkDisposable {
public:
    /// Seconds since the last ad before any was shown in this process.
    static constexpr int NoAdYet = 2147483647;

    /// What the service needs of the engine.
    struct Engine {
        const Time& time;
        const Screen& screen;
        Audio& audio;
    };

    /// Builds the pacing rules and starts nothing.
    AdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
              IOrbinAnalyticsProvider& analytics, IRatingProvider& rating, const AdUnitDetails& adUnits,
              IPortfolioAd& portfolio, ISessionProvider& session, IPrivacyProvider& privacy, Engine engine);
    ~AdService() override;

    virtual std::string_view Tag() const = 0;

    /// Online: builds the cross-promotion library and sets the SDK's consent from the tracking status.
    Task<> LoadInitAsync() override;

    void InitializeBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void StartAutoRefresh() override;
    void StopAutoRefresh() override;
    bool IsBannerLoaded() const override { return _isBannerLoaded; }
    bool IsBannerShowing() const override { return _bannerShown; }
    std::optional<float> TryGetBannerHeight(bool appendSafeArea) const override;

    bool HasInterstitial(const std::string& placement) const override;
    bool CanShowInterstitial(const std::string& placement) const override;
    Task<bool> ShowInterstitial(std::string placement, bool shouldCheckRating, AnalyticsParameters extras) override;
    Task<bool> ForceToShowInterstitial() override;
    void IncreaseInterstitialCounter() override { _interstitialConditions.IncreaseInterstitialCounter(); }
    void AddCustomInterstitialCondition(std::function<bool()> condition) override;

    bool HasAppOpen(const std::string& adPlacement) const override;
    bool WillShowAppOpen(AppOpenPlacement placement) const override;
    bool CanShowAppOpen(AppOpenPlacement placement, const std::string& adPlacement) const override;
    Task<bool> ShowAppOpen(AppOpenPlacement placement, std::string adPlacement, AnalyticsParameters extras) override;
    Task<bool> ForceToShowAppOpen() override;

    bool HasRewardedVideo(const std::string& placement) const override;
    Task<bool> ShowRewarded(std::string placement, AnalyticsParameters extras) override;

    bool HasPortfolio(const std::string& placement) const override;
    void ShowPortfolio(const std::string& placement, std::function<void(bool)> onComplete,
                       std::function<void()> onStart, AnalyticsParameters extras) override;

    int GetSecondsSinceLastAd() const override;
    void OnApplicationPaused(bool) override {}
    void ShowMediationDebugger() override {}
    void ShowCreativeDebugger() override {}
    /// The banner and the interstitial go for the life of the service; the gate keeps app-open ads off.
    void EnablePremium() override;
    void DestroyAds() override;

    /// Whether the player may see ads other than rewarded videos: not premium, not VIP, and ads switched on.
    bool IsPremiumGateOpen() const;

protected:
    struct Formats {
        IBannerAd* banner = nullptr;
        IFullScreenAd* interstitial = nullptr;
        IFullScreenAd* rewarded = nullptr;
        IFullScreenAd* appOpen = nullptr;
    };

    /// Also after a restart's new SDK objects, whose banner has not been asked to show yet.
    void SetFormats(Formats formats);
    /// The SDK is up: registers the cross-promotion placements and handlers, and lets banner requests through.
    virtual void OnInitialized();
    void OnBannerLoad(float height, float safeHeight);
    void OnBannerFail();
    void DebugLog(std::string_view message) const;

    const OrbinFrameworkSettings& Settings() const { return _settings; }
    IOrbinAnalyticsProvider& Analytics() const { return _analytics; }
    const AdUnitDetails& AdUnits() const { return _adUnits; }
    const Screen& EngineScreen() const { return _engine.screen; }

    /// Called for every state change of a cross-promotion placement.
    std::function<void(const std::string& placement, Veltra::Halvex::Ads::State state)> HalvexAdsStateChangedAction;

private:
    void PortfolioHandle(Veltra::Halvex::Ads::State state);
    void OnBannerSizeChanged(const std::string& placement, std::int32_t width, std::int32_t height);
    bool IsOnline() const;

    /// Runs `onEnd` with the format's outcome and answers with it, also when the caller drops the answer.
    Task<bool> Follow(Task<bool> show, std::function<void(bool)> onEnd);
    Task<> RunFollow(Task<bool> show, std::function<void(bool)> onEnd);
    bool RefuseInterstitial(bool shouldCheckRating);
    Task<bool> RefuseAppOpen();
    void ResetAudio();
    void StampLastAd();

    const OrbinFrameworkSettings& _settings;
    const OrbinFrameworkConfigs& _configs;
    IOrbinAnalyticsProvider& _analytics;
    IRatingProvider& _rating;
    const AdUnitDetails& _adUnits;
    IPortfolioAd& _portfolio;
    ISessionProvider& _session;
    IPrivacyProvider& _privacy;
    Engine _engine;

    std::unique_ptr<Veltra::Halvex::Ads> _halvexAds;
    Subscription _portfolioAvailability;
    Formats _formats;

    bool _isBannerLoaded = false;
    float _bannerHeight = 0;
    float _bannerSafeHeight = 0;
    bool _isSdkInitialized = false;
    bool _bannerShown = false;
    /// A show or hide asked for before the SDK was up; it wins over the remote switch when the banner is created.
    std::optional<bool> _bannerShouldShow;

    InterstitialAdDisplayConditions _interstitialConditions;
    AppOpenAdDisplayConditions _appOpenConditions;
    std::optional<DateTime> _lastAdShowTime;
    bool _isRunningInterstitialAd = false;
};

} // namespace Quorvane::Framework
