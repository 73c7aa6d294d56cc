// An interstitial, rewarded or app-open ad of the mediation SDK.
//
// Loads go through a preloader that retries every second. A show makes at most three attempts, 0, 1 and 2 seconds
// after the one before failed; each waits up to 3 s for the SDK to confirm the display. A display that the SDK
// confirms while the attempts are still running ends them: the ad is on screen, and the show ends when it closes.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Ads/Formats/AdPreloader.h"
#include "Framework/Ads/Mediation/IMediationAdapter.h"
#include "Framework/Analytics/ImpressionData.h"
#include "Framework/Common/ExponentialBackoffHandler.h"
#include "Platform/Ads/IAdMediationSdk.h"

#include <optional>
#include <vector>

namespace Quorvane::Framework {

class IOrbinAnalyticsProvider;

/// The texts and choices that set the three kinds apart.
struct FullScreenAdTraits;

class MediationFullScreenAd final : public Object, public IFullScreenAd {
public:
    /// Seconds that a show attempt waits for the SDK to confirm the display.
    static constexpr double ShowConfirmationSeconds = 3;

    /// `kind` is interstitial, rewarded or app-open.
    MediationFullScreenAd(Platform::IAdMediationSdk& sdk, IOrbinAnalyticsProvider& analytics, Platform::AdKind kind,
                          std::string adUnit, bool autoFetch);
    ~MediationFullScreenAd() override;

    Platform::AdKind Kind() const { return _kind; }
    const std::string& AdUnit() const override { return _adUnit; }
    bool IsLoaded() const override;
    const std::string& Placement() const override { return _placement; }
    const AnalyticsParameters& Extras() const override { return _extras; }
    bool IsShowRunning() const override { return _completion.has_value(); }

    void AutoFetch() override;
    Task<bool> Show(std::string placement, AnalyticsParameters extras) override;
    void Destroy() override { Dispose(); }

    void Fetch();
    void TriggerPreload() { _preloader.Trigger(); }
    /// Lets go of the SDK's callbacks, stops loading and ends a running show with false.
    void Dispose();

private:
    /// The message after the mediation, the ad unit and, but for rewarded ads, the placement.
    std::string Described(const std::string& message) const;
    /// Under the kind's tag.
    void DebugLog(const std::string& message) const;
    void RegisterEvents();
    Task<> RunShow(std::string placement);
    Task<> ShowAttempt(std::string placement);
    void Complete(bool shown);
    void SetLoaded(bool loaded);
    ImpressionData Impression() const;
    void Report(const std::function<void()>& call, const std::string& prefix) const;

    void OnLoaded();
    void OnLoadFailed(const Platform::AdError& error);
    void OnDisplayed();
    void OnDisplayFailed(const Platform::AdError& error);
    void OnClicked();
    void OnHidden();
    void OnRewardReceived(const Platform::AdReward& reward);

    Platform::IAdMediationSdk& _sdk;
    IOrbinAnalyticsProvider& _analytics;
    Platform::AdKind _kind;
    const FullScreenAdTraits& _traits;
    std::string _adUnit;
    bool _autoFetch;

    std::string _placement = "default";
    AnalyticsParameters _extras;
    bool _loaded = false;
    bool _rewardEarned = false;

    AdPreloader _preloader;
    ExponentialBackoffHandler _showBackoff{{.delays = {0, 1, 2}, .maxAttempts = 3}};
    /// The current attempt's display confirmation.
    CompletionSource<> _showTcs;
    /// Any display of the current show, also one that came after its attempt had given up.
    CompletionSource<> _displayed;
    /// The outcome of the running show.
    std::optional<CompletionSource<bool>> _completion;
    std::vector<Subscription> _sdkListening;
};

} // namespace Quorvane::Framework
