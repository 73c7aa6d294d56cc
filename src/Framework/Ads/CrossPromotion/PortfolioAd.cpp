/*
 * Carries a cross-promotion show from the request to its single outcome. Show notes the request
 * and starts a timer, the library's callbacks record the display and the closing, and both the
 * closing and the timer end in Complete, which tells the listeners and prepares the next ad. The
 * flag behind SetIsLoaded only drives the availability event, whereas IsLoaded asks the library
 * itself. SetAds has to come first for a show to reach the library.
 */
#include "Framework/Ads/CrossPromotion/PortfolioAd.h"

#include "Engine/Serialization/Json.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Strings.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "HalvexClient/CrossPromotion/Ads.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvane::Framework {

using Veltra::Halvex::Ads;

namespace {

/// Nothing for a unit that the library does not know yet: the ad service adds the units to it only once the
/// mediation SDK is up.
std::optional<Ads::State> StateOf(const Ads& ads, const std::string& placement) {
    try {
        return ads.GetState(placement);
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
}

} // namespace

PortfolioAd::PortfolioAd(IOrbinAnalyticsProvider& analytics, std::vector<std::string> adUnits, bool autoFetch)
    : _orbinAnalytics(analytics), _adUnits(std::move(adUnits)), _autoFetch(autoFetch) {
    DebugLog("Creating portfolio for ad units: " + Json(_adUnits).dump());
}

// The comparison is exact, capitals included; only the name kept for reports is put in lower case.
bool PortfolioAd::IsValidPlacement(const std::string& placement) const {
    return std::ranges::find(_adUnits, placement) != _adUnits.end();
}

void PortfolioAd::SetIsLoaded(bool loaded) {
    // The new value is stored before the event, so a listener that asks sees it, and setting the
    // same value twice raises nothing.
    if (std::exchange(_isLoaded, loaded) != loaded)
        OnAvailabilityChanged.Raise(loaded);
}

// Requests nothing from the library; it only withdraws the availability until OnAdLoadedCallback
// restores it.
void PortfolioAd::Fetch() {
    DebugLog("Fetch");
    SetIsLoaded(false);
}

bool PortfolioAd::IsLoaded(const std::string& placement) const {
    if (!_halvexAds) {
        DebugLog("IsLoaded - Halvex Ads is not ready yet!.");
        return false;
    }
    // The library throws for a placement that was never added to it.
    if (!IsValidPlacement(placement))
        return false;
    const std::optional<Ads::State> state = StateOf(*_halvexAds, placement);
    // A hidden ad counts as ready to be shown again. An unknown unit has no state, which equals
    // neither value, so the answer is false.
    return state == Ads::State::Ready || state == Ads::State::Hidden;
}

void PortfolioAd::Show(const std::string& placement, std::optional<AnalyticsParameters> extras) {
    DebugLog("Show - " + placement);
    _shown = false;
    _showPending = true;
    // "Main_Menu" becomes "main_menu_portfolio".
    _placement = Strings::ToLower(placement) + "_portfolio";
    _extras = std::move(extras);
    // With show 1 at 0 s and show 2 at 2 s, the timer of show 1 wakes at 3 s, finds the number 2
    // and leaves the newer show alone.
    const int show = ++_show;
    if (!_halvexAds)
        DebugLog("Show - Halvex Ads is not ready yet!.");
    // The tests run from left to right, so the pointer is checked before it is used. A failure
    // here only raises OnAdFailed: the show stays pending, and the timer completes it with false.
    if (!_halvexAds || !IsValidPlacement(placement) || !StateOf(*_halvexAds, placement) || !_halvexAds->Show(placement))
        OnAdFailedCallback();
    ShowTimeout(show).Detach();
}

Task<> PortfolioAd::ShowTimeout(int show) {
    co_await Delay(ShowTimeoutSeconds);
    // A show that has ended, or that a later one has replaced, no longer waits for its display.
    const bool waiting = show == _show && _showPending && !_shown;
    DebugLog(std::string("Portfolio show timeout: ") + (waiting ? "True" : "False"));
    if (!waiting)
        co_return;
    DebugLog("Portfolio forced to complete after timeout");
    Complete(false);
}

// The pending mark goes first, so a timer that is still running finds nothing to end. Listeners
// hear of the lost availability before they hear the outcome.
void PortfolioAd::Complete(bool displayed) {
    _showPending = false;
    SetIsLoaded(false);
    OnComplete.Raise(displayed);
    OnComplete.Clear();
    AutoFetch();
}

void PortfolioAd::AutoFetch() {
    if (_autoFetch)
        Fetch();
    else
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

void PortfolioAd::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void PortfolioAd::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    OnComplete.Clear();
    OnAdClicked.Clear();
    OnAvailabilityChanged.Clear();
    OnAdFailed.Clear();
}

void PortfolioAd::Destroy() {
    DebugLog("Destroy");
    UnregisterEvents();
}

void PortfolioAd::OnAdLoadedCallback() {
    DebugLog("OnAdLoadedCallback");
    SetIsLoaded(true);
}

void PortfolioAd::OnAdFailedCallback() {
    DebugLog("OnAdFailedCallback");
    OnAdFailed.Raise();
}

void PortfolioAd::OnPortfolioDisplayedEvent() {
    // This makes the timer step aside, and it is the value that the closing later reports.
    _shown = true;
    OnShowCallback(_placement);
    OnPortfolioShown.Raise(true);
}

void PortfolioAd::OnPortfolioDismissedEvent() {
    // The show completes before listeners learn that the ad is hidden.
    OnAdClosedCallback();
    OnPortfolioShown.Raise(false);
}

void PortfolioAd::OnAdClickedCallback() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Raise();
}

void PortfolioAd::OnAdExpiredCallback() {
    DebugLog("OnAdExpiredCallback");
    AutoFetch();
}

void PortfolioAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete(_shown);
}

void PortfolioAd::OnShowCallback(const std::string& placement) {
    _orbinAnalytics.OnPortfolioShown(placement);
}

void PortfolioAd::DebugLog(std::string_view message) {
    OrbinLog::Log("PortfolioAd", "PortfolioAd: " + std::string(message));
}

} // namespace Quorvane::Framework
