/*
 * Loads one full-screen ad unit, shows it with retries and turns the SDK's events into an outcome
 * for the caller. Show starts RunShow as a detached coroutine and hands back a task on
 * _completion. RunShow repeats ShowAttempt, while the SDK's callbacks feed _showTcs for the
 * current attempt and _displayed for the whole show. A show that reached the screen gets its
 * outcome only in OnHidden; one that ran out of attempts or was disposed of ends with false. The
 * kinds share this flow and differ by their traits and a few switches on _kind.
 */
#include "Framework/Ads/Mediation/MediationFullScreenAd.h"

#include "Engine/Core/Names.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Text/Strings.h"
#include "Framework/Ads/Mediation/MediationPlatform.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

namespace Quorvane::Framework {

using Platform::AdKind;

// Stands outside the unnamed namespace because the header declares it and the class holds a
// reference to it. Only attemptLog and timeoutEvent may be null: ShowAttempt tests those two,
// while the other texts are used unchecked.
struct FullScreenAdTraits {
    const char* tag;
    const char* creatingLog;
    const char* fetchOperation;
    const char* showOperation;
    const char* emptyUnitWarning;
    const char* notLoadedLog;
    // Becomes the error of an attempt that found no ad, as timeoutFailure and displayFailure do
    // for theirs; RunShow logs such an error only when it gives up.
    const char* notLoadedFailure;
    /// Absent: no line before the SDK's show.
    const char* attemptLog;
    /// Absent: a time-out is neither logged nor tracked.
    const char* timeoutEvent;
    const char* timeoutFailure;
    const char* displayFailure;
    const char* loadedLog;
    const char* loadFailedLog;
    const char* unknownLoadFailure;
    const char* displayFailedLog;
    const char* dismissedLog;
    const char* placementSuffix;
    /// Written before the message of an analytics error.
    const char* analyticsErrorPrefix;
};

namespace {

// Logged by ShowAttempt on a tracked time-out, and also the error text of that attempt for
// interstitial and rewarded ads.
constexpr const char* ConfirmationMissing = "Ad show confirmation not received. Retrying show.";

constexpr FullScreenAdTraits InterstitialTraits{
    .tag = "InterstitialAd",
    .creatingLog = "Creating an interstitial for ad unit ",
    .fetchOperation = "FetchInterstitialAd",
    .showOperation = "ShowInterstitialAd",
    .emptyUnitWarning = "AdUnit is null or empty. Cannot load Interstitial ad.",
    .notLoadedLog = "Ad not loaded when attempting to show. Triggering preload and retry.",
    .notLoadedFailure = "Ad not loaded, retrying show.",
    .attemptLog = "Attempting to show interstitial ad...",
    .timeoutEvent = "InterstitialShowTimeout",
    .timeoutFailure = ConfirmationMissing,
    .displayFailure = "Interstitial ad failed to display.",
    .loadedLog = "Ad loaded successfully: ",
    .loadFailedLog = "Ad failed to load: ",
    .unknownLoadFailure = "Unknown ad load failure",
    .displayFailedLog = "Ad failed to display: ",
    .dismissedLog = "Ad dismissed: ",
    .placementSuffix = "_interstitial",
    .analyticsErrorPrefix = "",
};

constexpr FullScreenAdTraits RewardedTraits{
    .tag = "RewardedVideoAd",
    .creatingLog = "Creating a rewarded video for ad unit ",
    .fetchOperation = "FetchRewardedAd",
    .showOperation = "ShowRewardedAd",
    .emptyUnitWarning = "AdUnit is null or empty. Cannot load RewardedAd.",
    .notLoadedLog = "Rewarded ad not loaded when attempting to show. Triggering preload and retry.",
    .notLoadedFailure = "Rewarded ad not loaded, retrying show.",
    .attemptLog = "Attempting to show rewarded ad...",
    .timeoutEvent = "RewardedShowTimeout",
    .timeoutFailure = ConfirmationMissing,
    .displayFailure = "Rewarded ad failed to display.",
    .loadedLog = "RewardedAd loaded successfully: ",
    .loadFailedLog = "RewardedAd failed to load: ",
    .unknownLoadFailure = "Unknown rewarded ad load failure",
    .displayFailedLog = "RewardedAd failed to display: ",
    .dismissedLog = "RewardedAd dismissed: ",
    .placementSuffix = "_rewarded",
    .analyticsErrorPrefix = "Failed to send analytics event: ",
};

// With both optional texts null, a time-out of this kind still throws timeoutFailure and so still
// leads to a retry; only the log line and the analytics event fall away.
constexpr FullScreenAdTraits AppOpenTraits{
    .tag = "AppOpenAd",
    .creatingLog = "Creating an app-open-ad for ad unit ",
    .fetchOperation = "FetchAd",
    .showOperation = "ShowAppOpenAd",
    .emptyUnitWarning = "AdUnit is null or empty. Cannot load App Open Ad.",
    .notLoadedLog = InterstitialTraits.notLoadedLog,
    .notLoadedFailure = InterstitialTraits.notLoadedFailure,
    .attemptLog = nullptr,
    .timeoutEvent = nullptr,
    .timeoutFailure = "Show app open ad timeout, retrying.",
    .displayFailure = "Ad failed to display.",
    .loadedLog = "Ad loaded successfully: ",
    .loadFailedLog = "Ad failed to load: ",
    .unknownLoadFailure = "Unknown ad load failure",
    .displayFailedLog = "Ad failed to display: ",
    .dismissedLog = "Ad dismissed: ",
    .placementSuffix = "_app_open",
    .analyticsErrorPrefix = "Failed to send analytics event: ",
};

// Returns references to constants that live as long as the program, so an ad can keep one. A
// banner kind throws while the members are still being initialised, before the ad has subscribed
// to anything.
const FullScreenAdTraits& TraitsOf(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return InterstitialTraits;
    case AdKind::Rewarded: return RewardedTraits;
    case AdKind::AppOpen: return AppOpenTraits;
    default: throw ArgumentError("A full-screen ad is an interstitial, rewarded or app-open ad.", "kind");
    }
}

} // namespace

// _preloader takes its name from _traits, and members are initialised in the order the header
// declares them, so _traits must stay declared above _preloader.
MediationFullScreenAd::MediationFullScreenAd(Platform::IAdMediationSdk& sdk, IOrbinAnalyticsProvider& analytics,
                                             AdKind kind, std::string adUnit, bool autoFetch)
    : _sdk(sdk),
      _analytics(analytics),
      _kind(kind),
      _traits(TraitsOf(kind)),
      _adUnit(std::move(adUnit)),
      _autoFetch(autoFetch),
      _preloader(_traits.fetchOperation, [this] { Fetch(); }) {
    DebugLog(_traits.creatingLog + _adUnit);
    // Subscribed before the first preload, so that the result of that load finds its listener.
    RegisterEvents();
    if (_autoFetch)
        TriggerPreload();
}

MediationFullScreenAd::~MediationFullScreenAd() = default;

// Asks the SDK each time instead of reading _loaded, which follows the events and serves only to
// announce changes.
bool MediationFullScreenAd::IsLoaded() const {
    return !_adUnit.empty() && _sdk.IsReady(_kind, _adUnit);
}

void MediationFullScreenAd::AutoFetch() {
    if (_autoFetch)
        return Fetch();
    const std::string disabled = "AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE";
    if (_kind == AdKind::AppOpen)
        OrbinLog::LogWarning(_traits.tag, Described(disabled));
    else
        DebugLog(disabled);
}

// For the unit "u1" and the placement "shop_app_open", an app-open message "Fetch" ends in
// "AdUnit: u1 - Placement: shop_app_open - Fetch". Before the first show attempt the placement
// reads "default".
std::string MediationFullScreenAd::Described(const std::string& message) const {
    const std::string mediation = std::string("Mediation: ") + MediationPlatform::Name + " - AdUnit: " + _adUnit;
    switch (_kind) {
    case AdKind::Interstitial: return "InterstitialAd - " + mediation + " - Placement: " + _placement + " - " + message;
    case AdKind::Rewarded: return "RewardedVideoAd - " + mediation + " - " + message;
    default: return mediation + " - Placement: " + _placement + " - " + message;
    }
}

void MediationFullScreenAd::DebugLog(const std::string& message) const {
    OrbinLog::Log(_traits.tag, Described(message));
}

// Availability is withdrawn before the load is asked for, so listeners hear true again only from
// OnLoaded. With an empty ad unit the SDK is not called at all.
void MediationFullScreenAd::Fetch() {
    DebugLog("Fetch");
    SetLoaded(false);
    if (_adUnit.empty()) {
        OrbinLog::LogWarning(_traits.tag, _traits.emptyUnitWarning);
        return;
    }
    _sdk.Load(_kind, _adUnit);
}

// A second call during a running show gets false at once and leaves the running show's placement,
// extras and outcome untouched.
Task<bool> MediationFullScreenAd::Show(std::string placement, AnalyticsParameters extras) {
    if (_completion) {
        OrbinLog::LogWarning(_traits.tag, "A show is already running.");
        return CompletedTask(false);
    }
    _completion.emplace();
    // Both are reset for each show; a display or reward left from the previous one would otherwise
    // count for this one.
    _displayed = {};
    _rewardEarned = false;
    _extras = std::move(extras);
    // Taken before RunShow starts, because Complete empties _completion and there would then be
    // nothing left to wait on.
    Task<bool> outcome = _completion->Wait();
    RunShow(std::move(placement)).Detach();
    return outcome;
}

// If each attempt times out, they start at 0, 4 and 9 s: 3 s of waiting plus a pause of 1 s, then
// 3 s plus 2 s. The show then gives up at 12 s. If no ad is loaded, attempts fail at once, at 0, 1
// and 3 s.
Task<> MediationFullScreenAd::RunShow(std::string placement) {
    const std::string operation = _traits.showOperation;
    for (;;) {
        const ExponentialBackoffHandler::Attempt attempt = _showBackoff.BeginAttempt(operation, {});
        // A late display cuts the pause short. If the first attempt gives up at 3 s and the
        // display comes at 3.5 s, the second attempt never calls the SDK, which would ask for
        // another ad over the one on screen.
        co_await WhenAny(_showBackoff.AwaitTurn(operation, attempt, {}), _displayed.Wait());
        std::exception_ptr failure;
        if (!_displayed.HasSucceeded()) {
            try {
                co_await ShowAttempt(placement);
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
        }
        if (_displayed.HasSucceeded())
            failure = nullptr; // The ad is on screen, whichever attempt the SDK answered.
        // EndAttempt returns true when the show needs no further attempt and throws when it gives
        // up, which is why it has its own try block.
        try {
            if (_showBackoff.EndAttempt(operation, attempt, failure))
                break;
        } catch (const std::exception& error) {
            OrbinLog::LogError(_traits.tag, error.what());
            if (_kind == AdKind::Rewarded)
                DebugLog(std::string("OnAdFailedToPlayCallback, error: ") + error.what());
            Complete(false);
            co_return;
        }
    }
    // Reached only after a successful attempt. The outcome stays open here, since the ad may still
    // be on screen; OnHidden sets it.
    if (_autoFetch)
        TriggerPreload();
}

Task<> MediationFullScreenAd::ShowAttempt(std::string placement) {
    if (!IsLoaded()) {
        OrbinLog::Log(_traits.tag, _traits.notLoadedLog);
        TriggerPreload();
        throw Error(_traits.notLoadedFailure);
    }
    // Each attempt needs a fresh source, as the last one may already hold a result or an error.
    // The local copy keeps this attempt waiting on its own source even if _showTcs is replaced.
    _showTcs = {};
    const CompletionSource<> confirmation = _showTcs;
    // Built from the caller's text each time, so retries don't pile up suffixes: "Shop" gives
    // "shop_interstitial" on each attempt. The SDK and the time-out event get "Shop" as it was
    // passed.
    _placement = Strings::ToLower(placement) + _traits.placementSuffix;
    // A rewarded ad counts as used up from the moment its show is requested; the other kinds stay
    // available until Complete or the next Fetch.
    if (_kind == AdKind::Rewarded)
        SetLoaded(false);
    else
        DebugLog("Show");
    if (_traits.attemptLog)
        OrbinLog::Log(_traits.tag, _traits.attemptLog);
    _sdk.Show(_kind, _adUnit, _kind == AdKind::AppOpen ? std::nullopt : std::optional(placement), std::nullopt);

    co_await WhenAny(confirmation.Wait(), Delay(ShowConfirmationSeconds));
    if (confirmation.IsDone())
        co_await confirmation.Wait(); // Throws the display failure.
    // True only when the delay won the race, because a failed confirmation has already thrown
    // above.
    if (!confirmation.HasSucceeded()) {
        if (_traits.timeoutEvent) {
            OrbinLog::LogError(_traits.tag, ConfirmationMissing);
            _analytics.TrackEvent(_traits.timeoutEvent, {{"AdUnit", _adUnit}, {"Placement", placement}});
        }
        throw Error(_traits.timeoutFailure);
    }
}

// _completion is emptied before the result is set, so whoever resumes on it finds no running show
// and can start the next. A second call for the same show finds it empty and reports nothing.
void MediationFullScreenAd::Complete(bool shown) {
    if (_kind != AdKind::Rewarded)
        SetLoaded(false);
    if (_completion) {
        std::exchange(_completion, std::nullopt)->TrySetResult(shown);
        // After the ad service has heard of the outcome.
        if (_kind == AdKind::Rewarded && shown)
            _analytics.OnRewardedComplete(_placement);
    }
}

// Raises only on a change: two loads in a row without a Fetch between them announce true once.
void MediationFullScreenAd::SetLoaded(bool loaded) {
    if (std::exchange(_loaded, loaded) != loaded)
        OnAvailabilityChanged.Raise(loaded);
}

ImpressionData MediationFullScreenAd::Impression() const {
    ImpressionData impression;
    impression.mediationType = MediationPlatform::ShortName;
    impression.placement = _placement;
    return impression;
}

// Keeps an analytics exception from cutting an event handler short; in OnDisplayed it would
// otherwise skip the confirmation and lead to another show attempt.
void MediationFullScreenAd::Report(const std::function<void()>& call, const std::string& prefix) const {
    try {
        call();
    } catch (const std::exception& error) {
        OrbinLog::LogError(_traits.tag, prefix + error.what());
    }
}

// Callbacks go first, so no SDK event can restart a load or touch the show while it is taken down.
// The outcome is set directly, not through Complete, which leaves _loaded and its listeners alone;
// without it the caller of Show would wait on.
void MediationFullScreenAd::Dispose() {
    DebugLog("UnregisterEvents");
    _sdkListening.clear();
    _preloader.Dispose();
    CancelTasks();
    if (_completion)
        std::exchange(_completion, std::nullopt)->TrySetResult(false);
}

void MediationFullScreenAd::RegisterEvents() {
    DebugLog("RegisterEvents");
    // These events are shared by all ad units of the kind, hence the ad unit check in each
    // handler. The handlers capture this, so their subscriptions must not outlive the ad.
    const Platform::AdEvents& events = _sdk.Events(_kind);
    const auto mine = [this](const std::string& adUnit) { return adUnit == _adUnit; };
    _sdkListening.push_back(events.loaded.Subscribe([this, mine](const std::string& adUnit, const Platform::AdInfo&) {
        if (mine(adUnit))
            OnLoaded();
    }));
    _sdkListening.push_back(
        events.loadFailed.Subscribe([this, mine](const std::string& adUnit, const Platform::AdError& error) {
            if (mine(adUnit))
                OnLoadFailed(error);
        }));
    _sdkListening.push_back(
        events.displayed.Subscribe([this, mine](const std::string& adUnit, const Platform::AdInfo&) {
            if (mine(adUnit))
                OnDisplayed();
        }));
    _sdkListening.push_back(events.displayFailed.Subscribe(
        [this, mine](const std::string& adUnit, const Platform::AdError& error, const Platform::AdInfo&) {
            if (mine(adUnit))
                OnDisplayFailed(error);
        }));
    _sdkListening.push_back(events.clicked.Subscribe([this, mine](const std::string& adUnit, const Platform::AdInfo&) {
        if (mine(adUnit))
            OnClicked();
    }));
    _sdkListening.push_back(events.hidden.Subscribe([this, mine](const std::string& adUnit, const Platform::AdInfo&) {
        if (mine(adUnit))
            OnHidden();
    }));
    if (_kind == AdKind::Rewarded)
        _sdkListening.push_back(events.rewardReceived.Subscribe(
            [this, mine](const std::string& adUnit, const Platform::AdReward& reward, const Platform::AdInfo&) {
                if (mine(adUnit))
                    OnRewardReceived(reward);
            }));
}

void MediationFullScreenAd::OnLoaded() {
    OrbinLog::Log(_traits.tag, _traits.loadedLog + _adUnit);
    DebugLog("OnAdLoadedCallback");
    SetLoaded(true);
    _preloader.OnLoaded();
}

void MediationFullScreenAd::OnLoadFailed(const Platform::AdError& error) {
    OrbinLog::LogError(_traits.tag, _traits.loadFailedLog + _adUnit + ", Error: " + error.message);
    if (_autoFetch)
        _preloader.OnFailed(error.message.empty() ? _traits.unknownLoadFailure : error.message);
    SetLoaded(false);
    std::string failure;
    if (_kind == AdKind::Interstitial)
        failure = std::string(MediationPlatform::Name) +
                  ".InterstitialAd failed to load. ErrorCode: " + std::string(EnumName(error.code));
    else if (_kind == AdKind::Rewarded)
        failure = std::string(MediationPlatform::Name) + ".RewardedAd failed to load. ErrorCode: " + error.message;
    DebugLog(_kind == AdKind::AppOpen ? std::string("OnAdFailedCallback") : "OnAdFailedCallback, error: " + failure);
    OnAdFailed.Raise(failure);
}

void MediationFullScreenAd::OnDisplayed() {
    switch (_kind) {
    case AdKind::Interstitial:
        Report([this] { _analytics.OnInterstitialShown(_placement); }, _traits.analyticsErrorPrefix);
        OnShown.Raise(true);
        Report([this] { _analytics.OnInterstitialShown(Impression()); }, _traits.analyticsErrorPrefix);
        break;
    case AdKind::Rewarded:
        Report([this] { _analytics.OnRewardedShown(_placement, {}); }, _traits.analyticsErrorPrefix);
        OnShown.Raise(true);
        Report([this] { _analytics.OnRewardedShown(Impression()); }, _traits.analyticsErrorPrefix);
        break;
    default:
        Report([this] { _analytics.OnAppOpenShown(Impression()); }, _traits.analyticsErrorPrefix);
        OnShown.Raise(true);
    }
    // Guarded so that only a display during a running show counts. It also covers one from an
    // earlier attempt, which then confirms the current attempt as well.
    if (_completion)
        _displayed.TrySetResult();
    _showTcs.TrySetResult();
}

void MediationFullScreenAd::OnDisplayFailed(const Platform::AdError& error) {
    OrbinLog::LogError(_traits.tag, _traits.displayFailedLog + _adUnit + ", Error: " + error.message);
    // Ends the attempt at once instead of after the full 3 s. The load started below gives the
    // next attempt a chance to find an ad ready.
    _showTcs.TrySetError(Error(_traits.displayFailure));
    DebugLog("OnAdExpiredCallback");
    AutoFetch();
}

void MediationFullScreenAd::OnClicked() {
    if (_kind != AdKind::Rewarded)
        DebugLog("OnAdClickedCallback");
    switch (_kind) {
    case AdKind::Interstitial:
        Report([this] { _analytics.OnInterstitialClicked(Impression()); }, _traits.analyticsErrorPrefix);
        break;
    case AdKind::Rewarded:
        Report([this] { _analytics.OnRewardedClicked(Impression()); }, _traits.analyticsErrorPrefix);
        break;
    default: Report([this] { _analytics.OnAppOpenClicked(Impression()); }, _traits.analyticsErrorPrefix);
    }
}

void MediationFullScreenAd::OnHidden() {
    OrbinLog::Log(_traits.tag, _traits.dismissedLog + _adUnit);
    DebugLog("OnAdClosedCallback");
    // The outcome is fixed at this point: a rewarded show yields true only if OnRewardReceived
    // came first, the other kinds yield true on closing. It is set before listeners hear that the
    // ad has closed.
    Complete(_kind != AdKind::Rewarded || _rewardEarned);
    AutoFetch();
    OnShown.Raise(false);
    // Releases an attempt still waiting when the ad closes without a display event, so that it
    // doesn't time out and show another ad.
    _showTcs.TrySetResult();
    if (_autoFetch)
        TriggerPreload();
}

void MediationFullScreenAd::OnRewardReceived(const Platform::AdReward& reward) {
    OrbinLog::Log(_traits.tag, "RewardedAd received reward: " + _adUnit + " - " + reward.ToString());
    DebugLog("OnAdReceivedRewardCallback");
    // Only remembered here; the caller learns of it when the ad closes.
    _rewardEarned = true;
}

} // namespace Quorvane::Framework
