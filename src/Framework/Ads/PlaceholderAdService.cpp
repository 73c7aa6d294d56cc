/*
 * Gives the base service four ads that have nothing behind them. Show on a full-screen ad records
 * its placement and extras, logs the request and completes at once with false.
 */
#include "Framework/Ads/PlaceholderAdService.h"

#include "Framework/Logging/OrbinLog.h"

namespace Quorvane::Framework {

PlaceholderFullScreenAd::PlaceholderFullScreenAd(std::string kind, std::string adUnit)
    : _kind(std::move(kind)), _adUnit(std::move(adUnit)) {}

Task<bool> PlaceholderFullScreenAd::Show(std::string placement, AnalyticsParameters extras) {
    // Placement "shop" on the "rewarded" ad is kept as "shop_rewarded"; before the first call it
    // reads "default".
    _placement = placement + "_" + _kind;
    _extras = std::move(extras);
    OrbinLog::Log(Mediation, "No " + _kind + " ad to show for " + _placement);
    return CompletedTask(false);
}

PlaceholderAdService::PlaceholderAdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                                           IOrbinAnalyticsProvider& analytics, IRatingProvider& rating,
                                           const AdUnitDetails& adUnits, IPortfolioAd& portfolio,
                                           ISessionProvider& session, IPrivacyProvider& privacy, const Time& time,
                                           const Screen& screen, Audio& audio)
    : AdService(settings, configs, analytics, rating, adUnits, portfolio, session, privacy, {time, screen, audio}),
      _banner(adUnits.bannerAdUnit.Value()),
      _interstitial("interstitial", adUnits.interstitialAdUnit.Value()),
      _rewarded("rewarded", adUnits.rewardedVideoAdUnit.Value()),
      _appOpen("app_open", adUnits.appOpenAdUnit.Value()) {
    // The base holds pointers to members of this object, so they last exactly as long as the
    // service.
    SetFormats({.banner = &_banner, .interstitial = &_interstitial, .rewarded = &_rewarded, .appOpen = &_appOpen});
}

Task<> PlaceholderAdService::LoadInitAsync() {
    co_await AdService::LoadInitAsync();
    // No SDK will report its start, so the service calls the handler itself, once the base has
    // started.
    OnInitialized();
    _isReady = true;
}

} // namespace Quorvane::Framework
