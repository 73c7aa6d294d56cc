/*
 * Sets up the cross-promotion library, drives the banner and keeps the time of the last stamped
 * ad. LoadInitAsync creates the library; OnInitialized then marks the SDK as up, registers the
 * placements and routes the library's state and size reports to the portfolio and the banner. A
 * banner request made before that is only remembered, and InitializeBanner settles it. The flags
 * for SDK up, banner shown and banner loaded steer the banner calls, and SetFormats clears them
 * together when new format objects arrive.
 */
#include "Framework/Ads/AdService.h"

#include "Engine/Application/Screen.h"
#include "Engine/Time/Time.h"
#include "Framework/Ads/CrossPromotion/IPortfolioAd.h"
#include "Framework/Ads/Formats/IAdFormats.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Common/PixelPointUtils.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"

#include <algorithm>
#include <limits>

namespace Quorvane::Framework {
namespace {

/// What the player's answer to the tracking question means for the SDK: an open question still allows it.
bool AllowsTracking(Veltra::Halvex::TrackingAuthorizationStatus status) {
    using Status = Veltra::Halvex::TrackingAuthorizationStatus;
    return status == Status::NotDetermined || status == Status::Authorized;
}

} // namespace

// The collaborators are held by reference, and Engine is a copied bundle of references, so all of
// them must outlive the service.
AdService::AdService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                     IOrbinAnalyticsProvider& analytics, IRatingProvider& rating, const AdUnitDetails& adUnits,
                     IPortfolioAd& portfolio, ISessionProvider& session, IPrivacyProvider& privacy, Engine engine)
    : _settings(settings),
      _configs(configs),
      _analytics(analytics),
      _rating(rating),
      _adUnits(adUnits),
      _portfolio(portfolio),
      _session(session),
      _privacy(privacy),
      _engine(engine),
      _interstitialConditions(configs, engine.time),
      _appOpenConditions(configs, engine.time) {}

AdService::~AdService() = default;

bool AdService::IsOnline() const {
    return _session.HasInternetReachability();
}

// Read afresh at each call, so a change of premium, VIP or the remote switch counts from the next
// request on.
bool AdService::IsPremiumGateOpen() const {
    return !OrbinFrameworkData::IsPremium() && !OrbinFrameworkData::IsVip() && _configs.Data().isAdsEnabled;
}

void AdService::DebugLog(std::string_view message) const {
    OrbinLog::Log(Tag(), message);
}

Task<> AdService::LoadInitAsync() {
    // Offline, the step ends without an error: no library is created and no consent is set.
    // OnInitialized skips the cross-promotion set-up while _halvexAds is null.
    if (!IsOnline())
        return CompletedTask();
    DebugLog("Initializing AdService");
    // The service owns the library and hands the portfolio a reference below. Running this again
    // destroys the earlier object, so SetAds has to follow with the new one.
    _halvexAds = std::make_unique<Veltra::Halvex::Ads>(_session.Get()->GetAdapter());
    SetConsent(AllowsTracking(_privacy.GetTrackingStatus()));
    _portfolio.SetAds(*_halvexAds);
    return CompletedTask();
}

void AdService::SetFormats(Formats formats) {
    _formats = formats;
    // _bannerShouldShow is left alone on purpose of order: a wish stored before the formats arrive
    // still counts when the banner is created.
    _isSdkInitialized = false;
    _bannerShown = false;
    _isBannerLoaded = false;
}

void AdService::OnInitialized() {
    // Set before the early return, so banner requests get through even when the device is offline
    // or there is no cross-promotion library.
    _isSdkInitialized = true;
    if (!IsOnline() || !_halvexAds)
        return;
    for (const std::string& unit : _portfolio.AdUnits())
        _halvexAds->AddPlacementNormalized(unit, 0, 0, 1, 1);
    _portfolioAvailability = _portfolio.OnAvailabilityChanged.Subscribe(
        [this](bool available) { OnPortfolioAvailabilityChanged.Raise(available); });
    // The optional hook hears of each placement's state first; only a placement among the
    // portfolio's own units goes on to PortfolioHandle.
    _halvexAds->SetStateChangedHandler([this](const std::string& placement, Veltra::Halvex::Ads::State state) {
        if (HalvexAdsStateChangedAction)
            HalvexAdsStateChangedAction(placement, state);
        if (std::ranges::find(_portfolio.AdUnits(), placement) != _portfolio.AdUnits().end())
            PortfolioHandle(state);
    });
    _halvexAds->SetSizeChangedHandler([this](const std::string& placement, std::int32_t width, std::int32_t height) {
        OnBannerSizeChanged(placement, width, height);
    });
}

void AdService::PortfolioHandle(Veltra::Halvex::Ads::State state) {
    using State = Veltra::Halvex::Ads::State;
    switch (state) {
    case State::Hidden: _portfolio.OnPortfolioDismissedEvent(); break;
    case State::Shown: _portfolio.OnPortfolioDisplayedEvent(); break;
    case State::Ready: _portfolio.OnAdLoadedCallback(); break;
    case State::Failed: _portfolio.OnAdFailedCallback(); break;
    case State::Expanded: break;
    }
}

void AdService::OnBannerSizeChanged(const std::string& placement, std::int32_t width, std::int32_t height) {
    // Sizes of other placements are dropped here, so they cannot overwrite the banner's stored
    // heights.
    if (!_formats.banner || placement != _formats.banner->Placement())
        return;
    // Only the converted height is used. With 150 pixels and a safe area y of 34, listeners get
    // 150 and 184.
    const float pixels = PixelPointUtils::GetPixelsFromPoints(static_cast<float>(width), static_cast<float>(height)).y;
    OnBannerLoad(pixels, pixels + _engine.screen.SafeArea().y);
}

// Needs the SDK flag to be set first: without it ShowBanner would merely store the wish again
// instead of showing the banner.
void AdService::InitializeBanner() {
    if (!IsPremiumGateOpen()) {
        DebugLog("User is premium, not displaying banner");
        return;
    }
    if (!_formats.banner) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    // A stored false hides the banner even when AutoShowBanner() is true; with nothing stored, the
    // remote value decides. The exchange empties the store, so a wish counts once.
    _formats.banner->InitializeAd();
    // The player's own wish, made while the SDK was starting, outweighs the remote default.
    if (std::exchange(_bannerShouldShow, std::nullopt).value_or(_configs.Data().AutoShowBanner()))
        ShowBanner();
    else
        _formats.banner->Hide();
}

void AdService::ShowBanner() {
    if (!IsPremiumGateOpen()) {
        DebugLog("User is premium, not displaying banner");
        return;
    }
    if (!_isSdkInitialized) {
        DebugLog(std::string("Banner will show after ") + std::string(Tag()) + "  init");
        // The latest call wins, as HideBanner writes false to the same field. The gate is tested
        // earlier, so a request made while it is closed is not remembered.
        _bannerShouldShow = true;
        return;
    }
    if (!_formats.banner) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    if (_bannerShown) {
        DebugLog("Banner is already showing");
        return;
    }
    _bannerShown = true;
    DebugLog("Showing banner ...");
    _formats.banner->Show();
}

// Hiding does not ask the premium gate, so a banner can be taken down, or a stored wish withdrawn,
// after the gate has closed.
void AdService::HideBanner() {
    if (!_isSdkInitialized) {
        DebugLog(std::string("Banner will no longer show after ") + std::string(Tag()) + " init");
        _bannerShouldShow = false;
        return;
    }
    if (!_formats.banner) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    if (!_bannerShown) {
        DebugLog("Banner is not displayed");
        return;
    }
    _bannerShown = false;
    DebugLog("Hiding banner ...");
    _formats.banner->Hide();
}

void AdService::StartAutoRefresh() {
    if (_formats.banner)
        _formats.banner->StartAutoRefresh();
}

void AdService::StopAutoRefresh() {
    if (_formats.banner)
        _formats.banner->StopAutoRefresh();
}

void AdService::OnBannerLoad(float height, float safeHeight) {
    // Heights and flag are written before the event, so a listener that calls TryGetBannerHeight
    // already gets the new values.
    _bannerHeight = height;
    _bannerSafeHeight = safeHeight;
    _isBannerLoaded = true;
    OnBannerLoaded.Raise(height, safeHeight);
}

void AdService::OnBannerFail() {
    _isBannerLoaded = false;
    OnBannerFailed.Raise();
}

std::optional<float> AdService::TryGetBannerHeight(bool appendSafeArea) const {
    if (!_isBannerLoaded)
        return std::nullopt;
    return appendSafeArea ? _bannerSafeHeight : _bannerHeight;
}

void AdService::EnablePremium() {
    if (_formats.banner) {
        // The flags fall before the event, so listeners find the banner neither loaded nor
        // showing. The exchange clears the member before Destroy runs, and a second call finds
        // nothing left to do.
        _isBannerLoaded = false;
        _bannerShown = false;
        OnBannerFailed.Raise();
        std::exchange(_formats.banner, nullptr)->Destroy();
    }
    if (_formats.interstitial)
        std::exchange(_formats.interstitial, nullptr)->Destroy();
}

void AdService::DestroyAds() {
    // The loop walks over the addresses of the members, so the exchange clears the members
    // themselves and not copies of them.
    for (IFullScreenAd** ad : {&_formats.interstitial, &_formats.rewarded, &_formats.appOpen})
        if (*ad)
            std::exchange(*ad, nullptr)->Destroy();
    if (_formats.banner)
        std::exchange(_formats.banner, nullptr)->Destroy();
    _bannerShown = false;
    _isBannerLoaded = false;
}

int AdService::GetSecondsSinceLastAd() const {
    if (!_lastAdShowTime)
        return NoAdYet;
    // Fractions are cut off: 45.9 seconds give 45. A clock set back gives a negative number. The
    // clamp keeps a very long span from overflowing int.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_engine.time.UtcNow() - *_lastAdShowTime);
    return static_cast<int>(std::clamp<std::int64_t>(seconds.count(), std::numeric_limits<int>::min(), NoAdYet));
}

void AdService::StampLastAd() {
    _lastAdShowTime = _engine.time.UtcNow();
}

} // namespace Quorvane::Framework
