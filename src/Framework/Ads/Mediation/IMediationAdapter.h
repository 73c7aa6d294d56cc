// What the ad service sees of the ad-mediation SDK: the SDK's start-up and consent, one object per kind of ad, and
// the events of those objects passed on once the SDK is up.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <string>

namespace Quorvane::Framework {

/// An interstitial, rewarded or app-open ad. It loads itself again until it has an ad, and after every show.
class IMediationFullScreenAd {
public:
    virtual ~IMediationFullScreenAd() = default;

    /// Empty when the build uses no ad of this kind.
    virtual const std::string& AdUnit() const = 0;
    /// Whether the SDK has an ad ready to show.
    virtual bool IsLoaded() const = 0;
    /// That of the latest show, lower case with the kind's suffix; "default" before the first.
    virtual const std::string& Placement() const = 0;
    virtual const AnalyticsParameters& Extras() const = 0;
    /// From a show until its outcome.
    virtual bool IsShowRunning() const = 0;

    /// Asks the SDK for an ad now, when this kind loads by itself.
    virtual void AutoFetch() = 0;
    /// Ends when the ad has closed, with true (a rewarded ad: when it earned its reward), or with false when it could
    /// not be shown.
    virtual Task<bool> Show(std::string placement, AnalyticsParameters extras) = 0;

    /// True when an ad has become ready, false when it no longer is.
    Event<bool> OnAvailabilityChanged;
    /// True when the ad appears, false when it closes.
    Event<bool> OnShown;
    Event<const std::string&> OnAdFailed;
};

/// The banner at the bottom of the screen.
class IMediationBannerAd {
public:
    virtual ~IMediationBannerAd() = default;

    virtual const std::string& AdUnit() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsShowing() const = 0;

    /// Creates the SDK's banner, which starts loading.
    virtual void InitializeAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Until the next InitializeAd.
    virtual void Destroy() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;

    /// The height in pixels, without and with the safe area below it.
    Event<float, float> OnAdShown;
    Event<const std::string&> OnAdFailed;
    Event<> OnAdClicked;
};

/// What the adapter asks of the ad service that owns it.
class IMediationAdHost {
public:
    virtual ~IMediationAdHost() = default;

    /// Creates the banner and shows or hides it, as the service's rules say.
    virtual void InitializeBanner() = 0;
};

class IMediationAdapter {
public:
    virtual ~IMediationAdapter() = default;

    /// From the end of LoadInitAsync until Dispose.
    virtual bool IsReady() const = 0;
    /// Starts the SDK, also offline, and ends once it has reported its initialization. Online, the player's tracking
    /// status decides the SDK's consent before it starts.
    virtual Task<> LoadInitAsync(bool online) = 0;
    /// Whether the SDK says that this player must be asked for consent.
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
    /// Fetches the ads in their order once the SDK is up. Started by the adapter itself.
    virtual Task<> GameReadyToStart() = 0;
    /// Lets go of the SDK's callbacks and stops loading, so that a framework restart's new adapter is the only one.
    virtual void Dispose() = 0;

    virtual IMediationBannerAd& Banner() = 0;
    virtual IMediationFullScreenAd& Interstitial() = 0;
    virtual IMediationFullScreenAd& Rewarded() = 0;
    virtual IMediationFullScreenAd& AppOpen() = 0;

    // Passed on from the ads once the SDK is up; the availability of interstitial and app-open ads and the banner's
    // events only for a player who is not premium.

    Event<bool> OnInterstitialShown;
    Event<bool> OnRewardedShown;
    Event<bool> OnAppOpenShown;
    Event<bool> OnInterstitialAvailabilityChanged;
    Event<bool> OnRewardedAvailabilityChanged;
    Event<bool> OnAppOpenAvailabilityChanged;
    Event<float, float> OnBannerLoaded;
    Event<> OnBannerFailed;
};

} // namespace Quorvane::Framework
