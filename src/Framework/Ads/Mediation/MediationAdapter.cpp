/*
 * Brings the mediation SDK up, passes the events of the ad objects on to the adapter's own, and
 * reports the revenue of each impression. LoadInitAsync subscribes, configures the SDK and waits;
 * the SDK's answer runs OnInitialized, which wires the events, starts the fetches and releases the
 * waiting task. The subscriptions made there are kept in _wiring, and dropping them is what
 * silences the adapter. Revenue events take a path of their own, through the placement and extras
 * of the latest show, to two analytics reports.
 */
#include "Framework/Ads/Mediation/MediationAdapter.h"

#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Strings.h"
#include "Framework/Ads/Mediation/MediationPlatform.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Framework {

using Platform::AdKind;

namespace {

bool Mentions(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

// A missing text becomes a JSON null, so the log tells it from an empty one.
Json InfoJson(const Platform::AdInfo& info) {
    const auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); };
    return Json{{"adUnitIdentifier", text(info.adUnit)},
                {"format", text(info.format)},
                {"networkName", text(info.network)},
                {"placement", text(info.placement)},
                {"revenue", info.revenue}};
}

} // namespace

// Whether the player is premium or VIP is read once here for the banner, while OnInitialized and
// GameReadyToStart read the premium state again when they run.
MediationAdapter::MediationAdapter(Platform::IAdMediationSdk& sdk, const Screen& screen,
                                   const OrbinFrameworkSettings& settings, const AdUnitDetails& adUnits,
                                   IOrbinAnalyticsProvider& analytics, IMediationAdHost& host)
    : _sdk(sdk),
      _settings(settings),
      _analytics(analytics),
      _host(host),
      // A player who has paid to be rid of ads gets no banner, not even a hidden one.
      _banner(sdk, analytics, screen, adUnits.bannerAdUnit.Value(),
              !OrbinFrameworkData::IsPremium() && !OrbinFrameworkData::IsVip()),
      _interstitial(sdk, analytics, AdKind::Interstitial, adUnits.interstitialAdUnit.Value(), true),
      _rewarded(sdk, analytics, AdKind::Rewarded, adUnits.rewardedVideoAdUnit.Value(), true),
      _appOpen(sdk, analytics, AdKind::AppOpen, adUnits.appOpenAdUnit.Value(), true) {}

MediationAdapter::~MediationAdapter() = default;

Task<> MediationAdapter::LoadInitAsync() {
    const CompletionSource<> initialized;
    // The source and the subscription are in place before Initialize, so an answer that comes
    // during that call is not lost.
    _initCompletionSource = initialized;
    OrbinLog::Log(TAG, std::string("Initializing ") + TAG);
    _initializedListening = _sdk.Initialized().Subscribe(
        [this](const Platform::AdSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    // The key and the privacy choice are handed over before Initialize, so that the SDK starts
    // with them. A missing key is passed as empty text.
    _sdk.SetSdkKey(_settings.MaxSdkKey().value_or(""));
    _sdk.SetDoNotSell(true);
    _sdk.SetCreativeDebuggerEnabled(false);
    _sdk.Initialize();
    co_await initialized.Wait();
    // Set only after the wait, so the events are already wired when the adapter calls itself
    // ready.
    _isReady = true;
}

void MediationAdapter::SetConsent(bool consent) {
    _sdk.SetHasUserConsent(consent);
}

void MediationAdapter::ShowMediationDebugger() {
    _sdk.ShowMediationDebugger();
}

void MediationAdapter::ShowCreativeDebugger() {
    _sdk.ShowCreativeDebugger();
}

void MediationAdapter::OnSdkInitialized(const Platform::AdSdkConfiguration& configuration) {
    _isConsentAvailable = configuration.consentDialogState == Platform::ConsentDialogState::Applies;
    OnInitialized();
}

void MediationAdapter::OnInitialized() {
    _host.OnInitialized();
    // Ends the subscription that led here, so a further report from the SDK does not run the
    // start-up again.
    _initializedListening = {};
    _isSdkInitialized = true;
    // Emptied before it is filled, since a second set of relays would raise each event twice.
    _wiring.clear();
    Relay(_interstitial.OnShown, OnInterstitialShown);
    Relay(_appOpen.OnShown, OnAppOpenShown);
    Relay(_rewarded.OnShown, OnRewardedShown);
    // Rewarded ads are wired outside the premium test, because premium players can still watch
    // them.
    Relay(_rewarded.OnAvailabilityChanged, OnRewardedAvailabilityChanged);
    if (!OrbinFrameworkData::IsPremium()) {
        if (!_banner.AdUnit().empty()) {
            _wiring.push_back(_banner.OnAdShown.Subscribe(
                [this](float height, float safeHeight) { OnBannerLoaded.Raise(height, safeHeight); }));
            _wiring.push_back(_banner.OnAdFailed.Subscribe([this](const std::string&) { OnBannerFailed.Raise(); }));
        }
        if (!_interstitial.AdUnit().empty())
            Relay(_interstitial.OnAvailabilityChanged, OnInterstitialAvailabilityChanged);
        if (!_appOpen.AdUnit().empty())
            Relay(_appOpen.OnAvailabilityChanged, OnAppOpenAvailabilityChanged);
    }
    // Revenue is followed for these kinds whether or not the player is premium or the unit is set.
    for (const AdKind kind :
         {AdKind::Interstitial, AdKind::AppOpen, AdKind::Rewarded, AdKind::Banner, AdKind::MediumRectangle})
        _wiring.push_back(_sdk.Events(kind).revenuePaid.Subscribe(
            [this](const std::string&, const std::optional<Platform::AdInfo>& info) { OnAdRevenuePaidEvent(info); }));
    // Detached, so that the start-up does not wait for the delays between the fetches.
    GameReadyToStart().Detach();
    // Comes last, so that whoever awaits LoadInitAsync goes on with the wiring done.
    if (_initCompletionSource)
        _initCompletionSource->TrySetResult();
}

// The target is captured by reference, so it has to outlive the subscription; the targets used
// here are events of this adapter, which also holds _wiring.
void MediationAdapter::Relay(const Event<bool>& from, Event<bool>& to) {
    _wiring.push_back(from.Subscribe([&to](bool value) { to.Raise(value); }));
}

// The delays add up. If they were 2 s for the banner and 3 s for rewarded ads, the rewarded fetch
// would come at 5 s, but at 3 s for a premium player or without a banner unit.
Task<> MediationAdapter::GameReadyToStart() {
    if (!OrbinFrameworkData::IsPremium()) {
        if (!_interstitial.AdUnit().empty())
            _interstitial.AutoFetch();
        if (!_appOpen.AdUnit().empty())
            _appOpen.AutoFetch();
        if (!_banner.AdUnit().empty()) {
            co_await Delay(BannerDelay);
            _host.InitializeBanner();
        }
    }
    if (!_rewarded.AdUnit().empty()) {
        co_await Delay(RewardedDelay);
        _rewarded.AutoFetch();
    }
}

void MediationAdapter::Dispose() {
    _isReady = false;
    _initializedListening = {};
    // The relays go before the ads are disposed, so nothing that an ad raises while it ends
    // reaches the adapter's listeners.
    _wiring.clear();
    // Cancelled before the ads go, so that a delay in GameReadyToStart does not end in a fetch on
    // a disposed ad.
    CancelTasks();
    _banner.Dispose();
    _interstitial.Dispose();
    _rewarded.Dispose();
    _appOpen.Dispose();
}

// Matches parts of the format name, so the order counts: "REWARDED_INTER" holds both words and has
// to be taken as rewarded. "LEADER" gives the banner's placement, and "MREC" falls through to the
// text "null". The placement is only read and stays for further impressions.
std::string MediationAdapter::GetCurrentPlacementNameAndClear(const std::string& adFormat) const {
    const std::string format = Strings::ToLower(Strings::Trim(adFormat));
    if (Mentions(format, "rewarded"))
        return _rewarded.Placement();
    if (Mentions(format, "inter"))
        return _interstitial.Placement();
    if (Mentions(format, "appopen") || Mentions(format, "app_open"))
        return _appOpen.Placement();
    if (Mentions(format, "banner") || Mentions(format, "leader"))
        return _banner.Placement();
    return "null";
}

std::optional<AnalyticsParameters> MediationAdapter::GetExtraImpressionParams(const std::string& adFormat) const {
    const std::string format = Strings::ToLower(adFormat);
    if (Mentions(format, "rewarded"))
        return _rewarded.Extras();
    if (Mentions(format, "inter"))
        return _interstitial.Extras();
    // App-open ads and banners end here too, and the caller then sends empty parameters.
    return std::nullopt;
}

void MediationAdapter::OnAdRevenuePaidEvent(const std::optional<Platform::AdInfo>& info) {
    if (info) {
        const std::string format = info->format.value_or("");
        const std::string placementName = GetCurrentPlacementNameAndClear(format);
        _analytics.OnMediationImpressionTracked(info->revenue, info->network.value_or(""), info->adUnit.value_or(""),
                                                format, info->placement.value_or(""), placementName,
                                                GetExtraImpressionParams(format).value_or(AnalyticsParameters()));
        OrbinLog::Log(TAG, "Revenue Placement : " + placementName + " ---- Result: " + ToJsonText(InfoJson(*info)));
    }
    // Also reached without impression data, which TryTrackTRoasEvent logs before it returns.
    TryTrackTRoasEvent(info);
}

void MediationAdapter::TryTrackTRoasEvent(const std::optional<Platform::AdInfo>& info) {
    if (!info) {
        OrbinLog::Log(TAG, "TRoas event impression data is null!");
        return;
    }
    // A failure while reporting is itself reported as a crash, so that it does not travel back
    // into the SDK's callback.
    try {
        // " Some Net " becomes "some net", and a missing or blank text becomes "null". The ad unit
        // below skips this step, so its identifier keeps its capitals.
        const auto normal = [](const std::optional<std::string>& text) {
            const std::string value = text ? Strings::ToLower(Strings::Trim(*text)) : std::string();
            return value.empty() ? std::string("null") : value;
        };
        _analytics.TrackEvent("ad_impression", {{"ad_platform", std::string(MediationPlatform::Vendor)},
                                                {"ad_source", normal(info->network)},
                                                {"ad_unit_name", info->adUnit.value_or("null")},
                                                {"ad_format", normal(info->format)},
                                                {"value", info->revenue},
                                                {"currency", std::string("USD")}});
    } catch (const std::exception& error) {
        _analytics.TrackCrash(Error(std::string("TRoas event exception: ") + error.what()));
    }
}

} // namespace Quorvane::Framework
