// The one place that talks to the ad-mediation SDK as a whole: its start-up, the player's consent, its debuggers,
// the order of the first loads, and every paid impression, which goes to analytics once. It owns one object per
// kind of ad and passes their events on to the ad service that owns it.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Ads/Mediation/IMediationAdapter.h"
#include "Framework/Ads/Mediation/MediationBannerAd.h"
#include "Framework/Ads/Mediation/MediationFullScreenAd.h"

#include <optional>
#include <vector>

namespace Quorvane::Framework {

class OrbinFrameworkSettings;
struct AdUnitDetails;

class MediationAdapter final : public Object, public IMediationAdapter {
public:
    static constexpr const char* TAG = "MediationAdapter";
    /// Seconds of game time from the start of GameReadyToStart to the banner, and from there to the rewarded ad.
    static constexpr double BannerDelay = 0.25;
    static constexpr double RewardedDelay = 1;

    /// The ads start loading at once, each a second later, through their preloaders.
    MediationAdapter(Platform::IAdMediationSdk& sdk, const Screen& screen, const OrbinFrameworkSettings& settings,
                     const AdUnitDetails& adUnits, IOrbinAnalyticsProvider& analytics, IMediationAdHost& host);
    ~MediationAdapter() override;

    bool IsReady() const override { return _isReady; }
    bool IsSdkInitialized() const { return _isSdkInitialized; }
    Task<> LoadInitAsync() override;
    bool ShouldShowConsent() const override { return _isConsentAvailable; }
    void SetConsent(bool consent) override;
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;
    Task<> GameReadyToStart() override;
    void Dispose() override;

    MediationBannerAd& Banner() override { return _banner; }
    MediationFullScreenAd& Interstitial() override { return _interstitial; }
    MediationFullScreenAd& Rewarded() override { return _rewarded; }
    MediationFullScreenAd& AppOpen() override { return _appOpen; }

    /// The placement of the latest show of the ad of that format text; "null" when there is none.
    std::string GetCurrentPlacementNameAndClear(const std::string& adFormat) const;
    /// The extras of the latest rewarded or interstitial show.
    std::optional<AnalyticsParameters> GetExtraImpressionParams(const std::string& adFormat) const;

private:
    void OnSdkInitialized(const Platform::AdSdkConfiguration& configuration);
    void OnInitialized();
    void Relay(const Event<bool>& from, Event<bool>& to);
    void OnAdRevenuePaidEvent(const std::optional<Platform::AdInfo>& info);
    void TryTrackTRoasEvent(const std::optional<Platform::AdInfo>& info);

    Platform::IAdMediationSdk& _sdk;
    const OrbinFrameworkSettings& _settings;
    IOrbinAnalyticsProvider& _analytics;
    IMediationAdHost& _host;

    MediationBannerAd _banner;
    MediationFullScreenAd _interstitial;
    MediationFullScreenAd _rewarded;
    MediationFullScreenAd _appOpen;

    bool _isConsentAvailable = false;
    bool _isSdkInitialized = false;
    bool _isReady = false;
    std::optional<CompletionSource<>> _initCompletionSource;
    Subscription _initializedListening;
    /// The relays and paid impressions; dropped and made anew, so that each is made once.
    std::vector<Subscription> _wiring;
};

} // namespace Quorvane::Framework
