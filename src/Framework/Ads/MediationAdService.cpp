/*
 * Builds the adapter, hands its four ads to the base service and forwards its events. MakeAdapter
 * serves both the constructor and the first start-up after a Dispose, so whatever hangs on one
 * particular adapter is set up there. Two flags follow the life cycle: _isReady for callers,
 * _isDisposed for the choice between keeping and replacing the adapter.
 */
#include "Framework/Ads/MediationAdService.h"

#include "Framework/Common/OrbinFrameworkData.h"

namespace Quorvane::Framework {

MediationAdService::MediationAdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                                       IOrbinAnalyticsProvider& analytics, IRatingProvider& rating,
                                       const AdUnitDetails& adUnits, IPortfolioAd& portfolio, ISessionProvider& session,
                                       IPrivacyProvider& privacy, Platform::IAdMediationSdk& sdk, const Time& time,
                                       const Screen& screen, Audio& audio)
    : AdService(settings, configs, analytics, rating, adUnits, portfolio, session, privacy, {time, screen, audio}),
      _sdk(sdk) {
    MakeAdapter();
}

MediationAdService::~MediationAdService() = default;

void MediationAdService::MakeAdapter() {
    _relays.clear();
    _adapter = std::make_unique<MediationAdapter>(_sdk, EngineScreen(), Settings(), AdUnits(), Analytics(), *this);
    // The base service gets pointers into the adapter, so they have to be set anew whenever the
    // adapter is replaced.
    SetFormats({.banner = &_adapter->Banner(),
                .interstitial = &_adapter->Interstitial(),
                .rewarded = &_adapter->Rewarded(),
                .appOpen = &_adapter->AppOpen()});
    Relay(_adapter->OnInterstitialShown, OnInterstitialShown);
    Relay(_adapter->OnRewardedShown, OnRewardedShown);
    Relay(_adapter->OnAppOpenShown, OnAppOpenShown);
    Relay(_adapter->OnInterstitialAvailabilityChanged, OnInterstitialAvailabilityChanged);
    Relay(_adapter->OnRewardedAvailabilityChanged, OnRewardedAvailabilityChanged);
    Relay(_adapter->OnAppOpenAvailabilityChanged, OnAppOpenAvailabilityChanged);
    // Through the service's own handlers, so that the banner's height is known to TryGetBannerHeight.
    _relays.push_back(_adapter->OnBannerLoaded.Subscribe(
        [this](float height, float safeHeight) { OnBannerLoad(height, safeHeight); }));
    _relays.push_back(_adapter->OnBannerFailed.Subscribe([this] { OnBannerFail(); }));
    // These two share the adapter's list, so that a restart subscribes them afresh instead of a
    // second time.
    _relays.push_back(OrbinFrameworkData::OnPremiumEnabled().Subscribe([this] { EnablePremium(); }));
    _relays.push_back(OrbinFrameworkData::OnVipEnabled().Subscribe([this] { EnablePremium(); }));
}

// The handler keeps a reference to `to`, so that event must outlive the subscription held in
// _relays.
void MediationAdService::Relay(const Event<bool>& from, Event<bool>& to) {
    _relays.push_back(from.Subscribe([&to](bool value) { to.Raise(value); }));
}

Task<> MediationAdService::LoadInitAsync() {
    // A disposed adapter has let go of the SDK for good; a restart's start-up gets a new one.
    if (std::exchange(_isDisposed, false))
        MakeAdapter();
    co_await AdService::LoadInitAsync();
    co_await _adapter->LoadInitAsync();
    // Set after both waits, so IsReady stays false while the SDK starts and also when either
    // start-up throws.
    _isReady = true;
}

void MediationAdService::Dispose() {
    _isReady = false;
    // The exchange lets a repeated Dispose pass without touching the adapter again.
    if (!std::exchange(_isDisposed, true)) {
        // Subscriptions end first, so events the adapter might raise while shutting down are not
        // passed on.
        _relays.clear();
        _adapter->Dispose();
    }
}

} // namespace Quorvane::Framework
