// The ad service over the ad-mediation SDK. It owns the adapter that starts the SDK and holds the four kinds of ad,
// and passes the adapter's events on. A player who becomes premium or VIP loses the banner and the interstitial at
// once. A framework restart disposes the adapter, so that the old one lets go of the SDK, and the next start-up builds
// a new one.
#pragma once

#include "Framework/Ads/AdService.h"
#include "Framework/Ads/Mediation/MediationAdapter.h"

#include <memory>
#include <vector>

namespace Quorvane::Platform {
class IAdMediationSdk;
}

namespace Quorvane::Framework {

class MediationAdService final : public AdService, public IMediationAdHost {
public:
    static constexpr std::string_view TAG = "MediationAdService";

    MediationAdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                       IOrbinAnalyticsProvider& analytics, IRatingProvider& rating, const AdUnitDetails& adUnits,
                       IPortfolioAd& portfolio, ISessionProvider& session, IPrivacyProvider& privacy,
                       Platform::IAdMediationSdk& sdk, const Time& time, const Screen& screen, Audio& audio);
    ~MediationAdService() override;

    std::string_view Tag() const override { return TAG; }
    bool IsReady() const override { return _isReady; }
    /// Ends once the SDK has reported its initialization.
    Task<> LoadInitAsync() override;
    bool ShouldShowConsent() const override { return _adapter->ShouldShowConsent(); }
    void SetConsent(bool consent) override { _adapter->SetConsent(consent); }
    void ShowMediationDebugger() override { _adapter->ShowMediationDebugger(); }
    void ShowCreativeDebugger() override { _adapter->ShowCreativeDebugger(); }
    Task<> GameReadyToStart() override { return _adapter->GameReadyToStart(); }
    void Dispose() override;

    void InitializeBanner() override { AdService::InitializeBanner(); }
    void OnInitialized() override { AdService::OnInitialized(); }

    MediationAdapter& Adapter() { return *_adapter; }

private:
    void MakeAdapter();
    void Relay(const Event<bool>& from, Event<bool>& to);

    Platform::IAdMediationSdk& _sdk;
    std::unique_ptr<MediationAdapter> _adapter;
    bool _isReady = false;
    bool _isDisposed = false;
    /// The adapter's events, premium and VIP, which a disposed service no longer hears.
    std::vector<Subscription> _relays;
};

} // namespace Quorvane::Framework
