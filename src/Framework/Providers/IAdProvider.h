// Advertisements: the banner, interstitials, rewarded videos, app-open and cross-promotion ads.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <functional>
#include <optional>
#include <string>

namespace Quorvane::Framework {

/// The moment at which an app-open ad is asked for.
enum class AppOpenPlacement { ColdStart, SoftLaunch };

class IAdProvider : public virtual IDisposable {
public:
    virtual bool IsReady() const = 0;
    virtual Task<> GameReadyToStart() = 0;
    virtual void OnApplicationPaused(bool paused) = 0;
    virtual void EnablePremium() = 0;
    virtual void DestroyAds() = 0;
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual int GetSecondsSinceLastAd() const = 0;

    virtual void InitializeBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual bool IsBannerShowing() const = 0;
    /// In pixels; nothing until a banner has loaded.
    virtual std::optional<float> TryGetBannerHeight(bool appendSafeArea) const = 0;

    virtual bool HasInterstitial(const std::string& placement) const = 0;
    virtual bool CanShowInterstitial(const std::string& placement) const = 0;
    /// Whether the ad was shown.
    virtual Task<bool> ShowInterstitial(std::string placement, bool shouldCheckRating,
                                        AnalyticsParameters extras = {}) = 0;
    virtual Task<bool> ForceToShowInterstitial() = 0;
    virtual void IncreaseInterstitialCounter() = 0;
    virtual void AddCustomInterstitialCondition(std::function<bool()> condition) = 0;

    virtual bool HasAppOpen(const std::string& adPlacement) const = 0;
    virtual bool WillShowAppOpen(AppOpenPlacement placement) const = 0;
    virtual bool CanShowAppOpen(AppOpenPlacement placement, const std::string& adPlacement) const = 0;
    /// Whether the ad was shown.
    virtual Task<bool> ShowAppOpen(AppOpenPlacement placement, std::string adPlacement,
                                   AnalyticsParameters extras = {}) = 0;
    virtual Task<bool> ForceToShowAppOpen() = 0;

    virtual bool HasRewardedVideo(const std::string& placement) const = 0;
    /// Whether the reward was granted.
    virtual Task<bool> ShowRewarded(std::string placement, AnalyticsParameters extras = {}) = 0;

    virtual bool HasPortfolio(const std::string& placement) const = 0;
    virtual void ShowPortfolio(const std::string& placement, std::function<void(bool)> onComplete = {},
                               std::function<void()> onStart = {}, AnalyticsParameters extras = {}) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

    /// For testers: the show reports success and nothing appears.
    bool IsRewardedSkipped = false;
    bool IsInterstitialSkipped = false;

    Event<bool> OnAppOpenAvailabilityChanged;
    Event<bool> OnRewardedAvailabilityChanged;
    Event<bool> OnInterstitialAvailabilityChanged;
    Event<bool> OnPortfolioAvailabilityChanged;
    /// The banner's height in pixels, without and with the safe area.
    Event<float, float> OnBannerLoaded;
    Event<> OnBannerFailed;
    Event<bool> OnInterstitialShown;
    Event<bool> OnRewardedShown;
    Event<bool> OnAppOpenShown;
};

} // namespace Quorvane::Framework
