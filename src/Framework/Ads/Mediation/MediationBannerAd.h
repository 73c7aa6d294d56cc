// The mediation SDK's banner. One that shows by itself is created a second after it is made, and the ad service
// creates it again once it may show it; after a failed load it is created again every second until one load
// succeeds. The SDK shows it once it has an ad and has been asked to, and keeps that ad through a failed refresh.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subscription.h"
#include "Framework/Ads/Formats/AdPreloader.h"
#include "Framework/Ads/Mediation/IMediationAdapter.h"
#include "Framework/Analytics/ImpressionData.h"
#include "Platform/Ads/IAdMediationSdk.h"

#include <vector>

namespace Quorvane {
class Screen;
}

namespace Quorvane::Framework {

class IOrbinAnalyticsProvider;

class MediationBannerAd final : public Object, public IBannerAd {
public:
    MediationBannerAd(Platform::IAdMediationSdk& sdk, IOrbinAnalyticsProvider& analytics, const Screen& screen,
                      std::string adUnit, bool autoShow);
    ~MediationBannerAd() override;

    const std::string& AdUnit() const override { return _adUnit; }
    const std::string& Placement() const override { return _placement; }
    bool IsLoaded() const override { return _loaded; }
    bool IsShowing() const override { return _showing; }

    void InitializeAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void StartAutoRefresh() override;
    void StopAutoRefresh() override;

    void TriggerPreload() { _preloader.Trigger(); }
    /// Hides the banner, lets go of the SDK's callbacks and stops creating it; the next InitializeAd replaces it.
    void Dispose();

private:
    void DebugLog(const std::string& message) const;
    /// A preload's attempt: creates the banner unless it has an ad already.
    void Preload();
    void RegisterEvents();
    void SetBackground(bool opaque);
    ImpressionData Impression() const;
    void Report(const std::function<void()>& call) const;

    void OnLoaded();
    void OnLoadFailed(const Platform::AdError& error);
    void OnClicked();

    Platform::IAdMediationSdk& _sdk;
    IOrbinAnalyticsProvider& _analytics;
    const Screen& _screen;
    std::string _adUnit;
    std::string _placement = "default_banner";
    bool _autoShow;
    bool _loaded = false;
    bool _showing = false;
    AdPreloader _preloader;
    std::vector<Subscription> _sdkListening;
};

} // namespace Quorvane::Framework
