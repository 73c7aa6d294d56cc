// The ad service of a build without ad mediation: its ads never load and nothing is ever shown, so every show is
// refused by the rules of the service and the game runs as it would for a player without ads.
#pragma once

#include "Framework/Ads/AdService.h"
#include "Framework/Ads/Formats/IAdFormats.h"

namespace Quorvane::Framework {

class PlaceholderFullScreenAd final : public IFullScreenAd {
public:
    static constexpr const char* Mediation = "Placeholder";

    /// `kind` names it in logs: "interstitial", "rewarded" or "app_open".
    PlaceholderFullScreenAd(std::string kind, std::string adUnit);

    const std::string& AdUnit() const override { return _adUnit; }
    bool IsLoaded() const override { return false; }
    const std::string& Placement() const override { return _placement; }
    const AnalyticsParameters& Extras() const override { return _extras; }
    bool IsShowRunning() const override { return false; }

    void AutoFetch() override {}
    Task<bool> Show(std::string placement, AnalyticsParameters extras) override;
    void Destroy() override {}

private:
    std::string _kind;
    std::string _adUnit;
    std::string _placement = "default";
    AnalyticsParameters _extras;
};

class PlaceholderBannerAd final : public IBannerAd {
public:
    static constexpr const char* Mediation = "Placeholder";

    explicit PlaceholderBannerAd(std::string adUnit) : _adUnit(std::move(adUnit)) {}

    const std::string& AdUnit() const override { return _adUnit; }
    const std::string& Placement() const override { return _placement; }
    bool IsLoaded() const override { return false; }
    bool IsShowing() const override { return _showing; }

    void InitializeAd() override {}
    void Show() override { _showing = true; }
    void Hide() override { _showing = false; }
    void Destroy() override { _showing = false; }
    void StartAutoRefresh() override {}
    void StopAutoRefresh() override {}

private:
    std::string _adUnit;
    std::string _placement = "default_banner";
    bool _showing = false;
};

class PlaceholderAdService final : public AdService {
public:
    static constexpr std::string_view TAG = "PlaceholderAdService";

    PlaceholderAdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                         IOrbinAnalyticsProvider& analytics, IRatingProvider& rating, const AdUnitDetails& adUnits,
                         IPortfolioAd& portfolio, ISessionProvider& session, IPrivacyProvider& privacy,
                         const Time& time, const Screen& screen, Audio& audio);

    std::string_view Tag() const override { return TAG; }
    bool IsReady() const override { return _isReady; }
    /// With no SDK to wait for, the service is up as soon as the cross-promotion ads are.
    Task<> LoadInitAsync() override;
    bool ShouldShowConsent() const override { return false; }
    void SetConsent(bool) override {}
    Task<> GameReadyToStart() override { return CompletedTask(); }
    void Dispose() override { _isReady = false; }

private:
    PlaceholderBannerAd _banner;
    PlaceholderFullScreenAd _interstitial;
    PlaceholderFullScreenAd _rewarded;
    PlaceholderFullScreenAd _appOpen;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
