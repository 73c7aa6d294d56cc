// The show flows: each checks in its own order, leaves its records in the pacing rules when the ad ends, and answers
// with a task that always ends. A refused show raises its shown event with false and answers false at once; a show
// asked for while an ad of its kind runs answers false without a word to the shown event, the pacing records of a
// show's end, the sound or the rating prompt, which hear of the running one alone.
#include "Engine/Audio/Audio.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Ads/AdService.h"
#include "Framework/Ads/CrossPromotion/IPortfolioAd.h"
#include "Framework/Ads/Formats/IAdFormats.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IRatingProvider.h"

namespace Quorvane::Framework {
namespace {

// Anything other than ColdStart is paced as a soft launch.
AppOpenAdDisplayConditions::Placement PacingPlacement(AppOpenPlacement placement) {
    return placement == AppOpenPlacement::ColdStart ? AppOpenAdDisplayConditions::Placement::ColdStart
                                                    : AppOpenAdDisplayConditions::Placement::SoftLaunch;
}

/// A show or a forced show, from its start until the ad's outcome.
bool IsShowRunning(const IFullScreenAd* ad) {
    // A missing format counts as not running, so the show methods can ask this before they check
    // that the format exists.
    return ad && ad->IsShowRunning();
}

} // namespace

// The placement is not looked at, as one format object serves them all; that is why the forced
// show can pass an empty name.
bool AdService::HasInterstitial(const std::string&) const {
    return _formats.interstitial && _formats.interstitial->IsLoaded();
}

// True is no promise of a show: ShowInterstitial also turns a request down while an interstitial
// is running.
bool AdService::CanShowInterstitial(const std::string& placement) const {
    return HasInterstitial(placement) && IsPremiumGateOpen() && _interstitialConditions.AreConditionsMet();
}

bool AdService::HasAppOpen(const std::string&) const {
    return _formats.appOpen && _formats.appOpen->IsLoaded();
}

// Leaves out whether an ad is loaded, which CanShowAppOpen adds. Asking moves no pacing counter;
// only ShowAppOpen does that.
bool AdService::WillShowAppOpen(AppOpenPlacement placement) const {
    return IsPremiumGateOpen() && _appOpenConditions.AreConditionsMet(PacingPlacement(placement));
}

bool AdService::CanShowAppOpen(AppOpenPlacement placement, const std::string& adPlacement) const {
    return HasAppOpen(adPlacement) && WillShowAppOpen(placement);
}

bool AdService::HasRewardedVideo(const std::string&) const {
    return _formats.rewarded && _formats.rewarded->IsLoaded();
}

bool AdService::HasPortfolio(const std::string& placement) const {
    return _portfolio.IsLoaded(placement);
}

void AdService::AddCustomInterstitialCondition(std::function<bool()> condition) {
    _interstitialConditions.AddCustomCondition(std::move(condition));
}

// The caller waits on a completion source and not on the show itself, so the detached RunFollow
// finishes the work even when nobody keeps the answer. onEnd runs before the result is set, so the
// pacing records and events are done before the answer is complete.
Task<bool> AdService::Follow(Task<bool> show, std::function<void(bool)> onEnd) {
    const CompletionSource<bool> source;
    Task<bool> answer = source.Wait();
    RunFollow(std::move(show), [source, onEnd = std::move(onEnd)](bool shown) {
        onEnd(shown);
        source.TrySetResult(shown);
    }).Detach();
    return answer;
}

// Both parameters are taken by value because the coroutine is detached: its frame has to keep them
// after Follow has returned.
Task<> AdService::RunFollow(Task<bool> show, std::function<void(bool)> onEnd) {
    bool shown = false;
    try {
        shown = co_await std::move(show);
    } catch (const std::exception& error) {
        // A show that breaks ends as one that was not shown, so that its caller and the pacing hear of it.
        OrbinLog::LogError(Tag(), std::string("The ad's show failed: ") + error.what());
    }
    // Stands after the try block, so it runs once for either outcome and an exception of its own
    // is not taken for a failed show.
    onEnd(shown);
}

Task<bool> AdService::ShowInterstitial(std::string placement, bool shouldCheckRating, AnalyticsParameters extras) {
    // A skipped ad counts as shown for the caller and the listeners, but leaves no pacing record,
    // no time stamp and no rating call. It is tested before the gate, so it works for premium
    // players too.
    if (IsInterstitialSkipped) {
        DebugLog("Tester skipped interstitial video.");
        OnInterstitialShown.Raise(true);
        return CompletedTask(true);
    }
    // Has to come before the refusals, which would raise the shown event and could open the rating
    // prompt over the running ad.
    if (IsShowRunning(_formats.interstitial)) {
        DebugLog("An interstitial ad is already running.");
        return CompletedTask(false);
    }
    if (!IsPremiumGateOpen()) {
        DebugLog("User is premium, not displaying interstitial");
        return CompletedTask(RefuseInterstitial(shouldCheckRating));
    }
    if (!_formats.interstitial) {
        DebugLog("No registered interstitial ad unit.");
        return CompletedTask(RefuseInterstitial(shouldCheckRating));
    }
    // Together with the gate and the loaded test this repeats CanShowInterstitial step by step, so
    // that the log names the first reason for a refusal.
    if (!_interstitialConditions.AreConditionsMet()) {
        DebugLog("Interstitial ad display conditions are not met.");
        return CompletedTask(RefuseInterstitial(shouldCheckRating));
    }
    if (!HasInterstitial(placement)) {
        DebugLog("Interstitial ad is not loaded yet.");
        return CompletedTask(RefuseInterstitial(shouldCheckRating));
    }
    DebugLog("Displaying an interstitial ad ...");
    // The rating side gets false when an ad is about to run and true from RefuseInterstitial, when
    // the occasion passes without one.
    if (shouldCheckRating)
        _rating.OnReadyToShowRating(false);
    // Set before Show, because a show may end at once inside Follow. Set afterwards, the flag
    // would undo the reset made by the callback and stay true.
    _isRunningInterstitialAd = true;
    // Read at the start, so a config change during the ad does not alter how this show ends.
    const bool resetAudio = _configs.Data().isAudioResetEnabled;
    // The format ends every show, with false when all its attempts failed, so the flag never stays set.
    Task<bool> answer =
        Follow(_formats.interstitial->Show(std::move(placement), std::move(extras)), [this, resetAudio](bool shown) {
            // Both pacing rules are updated before the event, so a listener that asks whether
            // another ad may be shown gets an answer that counts this one.
            _interstitialConditions.InterstitialDisplayed(shown);
            _appOpenConditions.OnInterstitialShown(shown);
            OnInterstitialShown.Raise(shown);
            // Cleared only after the listeners have run: a show that one of them requests and that
            // is refused then brings up no rating prompt.
            _isRunningInterstitialAd = false;
            if (resetAudio && shown)
                ResetAudio();
        });
    // The time is taken once the show has been started, whatever its outcome, and not when a
    // running ad closes.
    StampLastAd();
    return answer;
}

bool AdService::RefuseInterstitial(bool shouldCheckRating) {
    if (shouldCheckRating && !_isRunningInterstitialAd) {
        // A failing prompt is only logged, so the shown event below still goes out and the caller
        // still gets its false.
        try {
            _rating.OnReadyToShowRating(true);
        } catch (const std::exception& error) {
            DebugLog(std::string("The rating prompt failed: ") + error.what());
        }
    }
    OnInterstitialShown.Raise(false);
    return false;
}

// Skips the premium gate, the pacing rules, the rating prompt and the shown event. Its outcome
// still goes to the interstitial pacing, so a forced ad counts for the next normal one.
Task<bool> AdService::ForceToShowInterstitial() {
    if (IsShowRunning(_formats.interstitial)) {
        DebugLog("An interstitial ad is already running.");
        return CompletedTask(false);
    }
    if (!_formats.interstitial) {
        DebugLog("No registered interstitial ad unit.");
        return CompletedTask(false);
    }
    if (!HasInterstitial({})) {
        DebugLog("Interstitial ad is not loaded yet.");
        return CompletedTask(false);
    }
    DebugLog("Displaying an interstitial ad ...");
    return Follow(_formats.interstitial->Show("forced", {}),
                  [this](bool shown) { _interstitialConditions.InterstitialDisplayed(shown); });
}

// Asks neither the premium gate nor the pacing rules, so premium players can still watch rewarded
// videos. The result does feed both sets of rules, which lets a video hold back other ads.
Task<bool> AdService::ShowRewarded(std::string placement, AnalyticsParameters extras) {
    if (IsRewardedSkipped) {
        DebugLog("Tester skipped rewarded video.");
        OnRewardedShown.Raise(true);
        return CompletedTask(true);
    }
    if (IsShowRunning(_formats.rewarded)) {
        DebugLog("A rewarded video ad is already running.");
        return CompletedTask(false);
    }
    if (!HasRewardedVideo(placement)) {
        // HasRewardedVideo is false both for a missing format and for one not loaded; the pointer
        // tells the two apart for the log.
        DebugLog(_formats.rewarded ? "Rewarded video ad is not loaded yet." : "No registered rewarded video ad unit.");
        OnRewardedShown.Raise(false);
        return CompletedTask(false);
    }
    DebugLog("Displaying a rewarded video ad ...");
    const bool resetAudio = _configs.Data().isAudioResetEnabled;
    Task<bool> answer =
        Follow(_formats.rewarded->Show(std::move(placement), std::move(extras)), [this, resetAudio](bool granted) {
            _interstitialConditions.RewardedVideoDisplayed(granted);
            _appOpenConditions.OnRewardedVideoShown(granted);
            OnRewardedShown.Raise(granted);
            // Runs for either result, unlike the interstitial, which resets the sound only after a
            // show that answered true.
            if (resetAudio)
                ResetAudio();
        });
    StampLastAd();
    return answer;
}

Task<bool> AdService::ShowAppOpen(AppOpenPlacement placement, std::string adPlacement, AnalyticsParameters extras) {
    if (IsShowRunning(_formats.appOpen)) {
        // A launch that found the ad taken, as one that found none loaded.
        DebugLog("An app open ad is already running.");
        _appOpenConditions.IncreaseSoftLaunchCounter();
        return CompletedTask(false);
    }
    if (!IsPremiumGateOpen()) {
        DebugLog("User is premium, not displaying app open");
        return RefuseAppOpen();
    }
    if (!_formats.appOpen) {
        DebugLog("No registered app open ad unit.");
        return RefuseAppOpen();
    }
    // Converted once, so that the check below and the record at the end of the show use the same
    // placement.
    const AppOpenAdDisplayConditions::Placement pacing = PacingPlacement(placement);
    if (!HasAppOpen(adPlacement)) {
        DebugLog("App open ad is not loaded yet.");
        _appOpenConditions.IncreaseSoftLaunchCounter();
        return RefuseAppOpen();
    }
    if (!_appOpenConditions.AreConditionsMet(pacing)) {
        DebugLog("App open ad display conditions are not met.");
        // A cold start refused by the rules is not counted. An ad that is taken or not loaded is
        // counted for either placement.
        if (placement == AppOpenPlacement::SoftLaunch)
            _appOpenConditions.IncreaseSoftLaunchCounter();
        return RefuseAppOpen();
    }
    DebugLog("Displaying an app open ad ...");
    return Follow(_formats.appOpen->Show(std::move(adPlacement), std::move(extras)), [this, pacing](bool shown) {
        _appOpenConditions.OnAdShown(pacing);
        OnAppOpenShown.Raise(shown);
    });
}

Task<bool> AdService::RefuseAppOpen() {
    OnAppOpenShown.Raise(false);
    return CompletedTask(false);
}

Task<bool> AdService::ForceToShowAppOpen() {
    if (!_formats.appOpen) {
        DebugLog("No registered app open ad unit.");
        return CompletedTask(false);
    }
    if (!HasAppOpen({})) {
        DebugLog("App open ad is not loaded yet.");
        return CompletedTask(false);
    }
    DebugLog("Displaying an app open ad ...");
    // The empty callback leaves no trace in pacing or events. Follow is still needed, as it turns
    // a show that throws into the answer false.
    return Follow(_formats.appOpen->Show("forced", {}), [](bool) {});
}

void AdService::ShowPortfolio(const std::string& placement, std::function<void(bool)> onComplete,
                              std::function<void()> onStart, AnalyticsParameters extras) {
    // A missing ad is answered at once through onComplete with false, and onStart is not called.
    if (!HasPortfolio(placement)) {
        DebugLog("Portfolio ad is not loaded yet.");
        if (onComplete)
            onComplete(false);
        return;
    }
    DebugLog("Displaying a portfolio ad ...");
    if (onStart)
        onStart();
    // The ad drops its completion listeners after each show. The listener holds its own subscription, so that it goes
    // with the show and nothing of the show stays here.
    if (onComplete) {
        // The listener must exist before Subscribe can return its subscription, so an empty one is
        // shared first and filled afterwards. Until the ad drops the listener, the two keep each
        // other alive.
        const auto listening = std::make_shared<Subscription>();
        *listening = _portfolio.OnComplete.Subscribe(
            [listening, onComplete = std::move(onComplete)](bool shown) { onComplete(shown); });
    }
    // Comes after the subscription, so a completion raised during Show itself is not missed.
    _portfolio.Show(placement, std::move(extras));
    StampLastAd();
}

void AdService::ResetAudio() {
    _engine.audio.Reset();
    DebugLog("Fixing audio after ads...");
}

} // namespace Quorvane::Framework
