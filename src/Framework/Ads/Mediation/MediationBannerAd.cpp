#include "Framework/Ads/Mediation/MediationBannerAd.h"

#include "Engine/Application/Screen.h"
#include "Framework/Ads/Mediation/MediationPlatform.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {

namespace {
constexpr const char* Tag = "BannerAd";
}

MediationBannerAd::MediationBannerAd(Platform::IAdMediationSdk& sdk, IOrbinAnalyticsProvider& analytics,
                                     const Screen& screen, std::string adUnit, bool autoShow)
    : _sdk(sdk),
      _analytics(analytics),
      _screen(screen),
      _adUnit(std::move(adUnit)),
      _autoShow(autoShow),
      _preloader("FetchBannerAd", [this] { Preload(); }) {
    RegisterEvents();
    if (_autoShow)
        TriggerPreload();
}

MediationBannerAd::~MediationBannerAd() = default;

void MediationBannerAd::DebugLog(const std::string& message) const {
    OrbinLog::Log(Tag, std::string("BannerAd - Mediation: ") + MediationPlatform::Name + " - AdUnit: " + _adUnit +
                           " - " + message);
}

void MediationBannerAd::Preload() {
    // The ad service may have created it and had an ad already; making it again would throw that ad away.
    if (_loaded)
        _preloader.OnLoaded();
    else
        InitializeAd();
}

void MediationBannerAd::InitializeAd() {
    _loaded = false;
    _sdk.CreateBanner(_adUnit);
}

void MediationBannerAd::Show() {
    _showing = true;
    DebugLog("Show");
    _sdk.ShowBanner(_adUnit);
    if (_loaded)
        SetBackground(true);
}

void MediationBannerAd::Hide() {
    SetBackground(false);
    if (_showing)
        _sdk.HideBanner(_adUnit);
    _showing = false;
    DebugLog("Hide");
}

void MediationBannerAd::Destroy() {
    if (_showing)
        Hide();
    _loaded = false;
    DebugLog("Destroy");
    DebugLog("UnregisterEvents");
    _sdkListening.clear();
    _preloader.Dispose();
    OnAdShown.Clear();
    OnAdClicked.Clear();
    OnAdFailed.Clear();
    _sdk.DestroyBanner(_adUnit);
}

void MediationBannerAd::StartAutoRefresh() {
    DebugLog("Start Auto Refresh");
    _sdk.StartBannerAutoRefresh(_adUnit);
}

void MediationBannerAd::StopAutoRefresh() {
    DebugLog("Stop Auto Refresh");
    _sdk.StopBannerAutoRefresh(_adUnit);
}

void MediationBannerAd::Dispose() {
    // The next ad service forgets that a banner shows and gives its room back, so none may stay on screen.
    if (_showing)
        Hide();
    _sdkListening.clear();
    _preloader.Dispose();
}

void MediationBannerAd::RegisterEvents() {
    DebugLog("RegisterEvents");
    const Platform::AdEvents& events = _sdk.Events(Platform::AdKind::Banner);
    _sdkListening.push_back(events.loaded.Subscribe([this](const std::string& adUnit, const Platform::AdInfo&) {
        if (adUnit == _adUnit)
            OnLoaded();
    }));
    _sdkListening.push_back(
        events.loadFailed.Subscribe([this](const std::string& adUnit, const Platform::AdError& error) {
            if (adUnit == _adUnit)
                OnLoadFailed(error);
        }));
    _sdkListening.push_back(events.clicked.Subscribe([this](const std::string& adUnit, const Platform::AdInfo&) {
        if (adUnit == _adUnit)
            OnClicked();
    }));
}

void MediationBannerAd::SetBackground(bool opaque) {
    const float value = opaque ? 1.0F : 0.0F;
    _sdk.SetBannerBackgroundColour(_adUnit, Color{value, value, value, value});
}

ImpressionData MediationBannerAd::Impression() const {
    ImpressionData impression;
    impression.mediationType = MediationPlatform::ShortName;
    impression.placement = _placement;
    return impression;
}

void MediationBannerAd::Report(const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, error.what());
    }
}

void MediationBannerAd::OnLoaded() {
    const float height = _sdk.AdaptiveBannerHeight(-1) * _sdk.ScreenDensity();
    _loaded = true;
    DebugLog(fmt::format("OnAdLoadedCallback, height: {}", height));
    OnAdShown.Raise(height, height + _screen.SafeArea().y);
    Report([this] { _analytics.OnBannerRefresh(); });
    _preloader.OnLoaded();
    if (_showing) {
        SetBackground(true);
        Report([this] { _analytics.OnBannerShow(Impression()); });
    }
}

void MediationBannerAd::OnLoadFailed(const Platform::AdError& error) {
    if (_loaded) {
        // A refresh failed: the SDK keeps showing the ad it has, so the room kept for it stays taken.
        DebugLog("The banner keeps its ad after a failed refresh: " + error.message);
        return;
    }
    SetBackground(false);
    // The banner is created again every second until one load succeeds: by the running preload, or by a new one. So
    // is one that did not show by itself, since the player who could not see it when it was made may see it now.
    if (_preloader.IsRunning())
        _preloader.OnFailed(error.message.empty() ? "Unknown banner load failure" : error.message);
    else
        TriggerPreload();
    _loaded = false;
    DebugLog("OnAdFailedCallback, error: " + _adUnit);
    OnAdFailed.Raise(_adUnit);
}

void MediationBannerAd::OnClicked() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Raise();
    Report([this] { _analytics.OnBannerClick(Impression()); });
}

} // namespace Quorvane::Framework
