// What the ad service sees of the ad-mediation SDK: the SDK's start-up and consent, one object per kind of ad, and
// the events of those objects passed on once the SDK is up.
#pragma once

#include "Framework/Ads/Formats/IAdFormats.h"

namespace Quorvane::Framework {

/// What the adapter asks of the ad service that owns it.
class IMediationAdHost {
public:
    virtual ~IMediationAdHost() = default;

    /// The SDK has reported its initialization: the owner's own start-up comes before the adapter's relays.
    virtual void OnInitialized() = 0;
    /// Creates the banner and shows or hides it, as the service's rules say.
    virtual void InitializeBanner() = 0;
};

class IMediationAdapter {
public:
    virtual ~IMediationAdapter() = default;

    /// From the end of LoadInitAsync until Dispose.
    virtual bool IsReady() const = 0;
    /// Starts the SDK, also offline, and ends once it has reported its initialization.
    virtual Task<> LoadInitAsync() = 0;
    /// Whether the SDK says that this player must be asked for consent.
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
    /// Fetches the ads in their order once the SDK is up. Started by the adapter itself.
    virtual Task<> GameReadyToStart() = 0;
    /// Lets go of the SDK's callbacks and stops loading, so that a framework restart's new adapter is the only one.
    virtual void Dispose() = 0;

    virtual IBannerAd& Banner() = 0;
    virtual IFullScreenAd& Interstitial() = 0;
    virtual IFullScreenAd& Rewarded() = 0;
    virtual IFullScreenAd& AppOpen() = 0;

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
