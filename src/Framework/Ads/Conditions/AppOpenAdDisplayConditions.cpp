/*
 * Decides whether an app open ad may be shown on a cold start or a soft launch. A cold start needs
 * its remote switch and enough sessions; a soft launch also waits out a cool-down after each of
 * three ad kinds and a number of launches without an ad. The rules read times and a counter that
 * the recording methods write, so the show flows must report their outcomes for the pacing to
 * hold. Limits are read from the configs at each check, so new values apply from the next one.
 */
#include "Framework/Ads/Conditions/AppOpenAdDisplayConditions.h"

#include "Engine/Time/Time.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "AdDisplayConditions";

void Log(std::string_view message) {
    OrbinLog::Log(Tag, message);
}

} // namespace

// Both references are kept, so the configs and the clock must outlive this object.
AppOpenAdDisplayConditions::AppOpenAdDisplayConditions(const OrbinFrameworkConfigs& configs, const Time& time)
    : _configs(configs), _time(time) {}

int AppOpenAdDisplayConditions::SessionCount() {
    return OrbinFrameworkData::SessionCount();
}

int AppOpenAdDisplayConditions::SessionBeforeFirstAppOpenColdStart() const {
    return _configs.Data().SessionBeforeFirstAppOpenColdStart();
}

int AppOpenAdDisplayConditions::SessionBeforeFirstAppOpenSoftLaunch() const {
    return _configs.Data().SessionBeforeFirstAppOpenSoftLaunch();
}

bool AppOpenAdDisplayConditions::AppOpenAdOnColdStart() const {
    return _configs.Data().appOpenAdOnColdStart;
}

bool AppOpenAdDisplayConditions::AppOpenAdOnSoftLaunch() const {
    return _configs.Data().appOpenAdOnSoftLaunch;
}

double AppOpenAdDisplayConditions::AppOpenAdCooldownDuration() const {
    return _configs.Data().appOpenAdCooldownDuration;
}

int AppOpenAdDisplayConditions::AppOpenAdCooldownLaunch() const {
    return _configs.Data().appOpenAdCooldownLaunch;
}

bool AppOpenAdDisplayConditions::AreConditionsMet(Placement placement) const {
    switch (placement) {
    case Placement::ColdStart: return IsColdStartAllowed();
    case Placement::SoftLaunch: return IsSoftLaunchAllowed();
    }
    // Reached only by a value outside the named placements, which is refused.
    return false;
}

void AppOpenAdDisplayConditions::OnAdShown(Placement placement) {
    _lastAppOpenAdTime = _time.UtcNow();
    // A cold start ad begins the cool-down too, but leaves the count of soft launches as it was.
    if (placement == Placement::SoftLaunch)
        _softLaunchWithoutShow = 0;
}

void AppOpenAdDisplayConditions::OnInterstitialShown(bool shown) {
    // A failed show keeps the earlier time, so it neither starts nor extends a cool-down.
    if (shown)
        _lastInterstitialTime = _time.UtcNow();
}

void AppOpenAdDisplayConditions::OnRewardedVideoShown(bool shown) {
    if (shown)
        _lastRewardedVideoTime = _time.UtcNow();
}

bool AppOpenAdDisplayConditions::IsColdStartAllowed() const {
    if (!AppOpenAdOnColdStart()) {
        Log("Cold start app open ad is disabled.");
        return false;
    }
    // The limit itself is still too few: with 3 configured, session 3 is refused and session 4
    // allowed. No cool-down applies to cold starts.
    if (SessionCount() > SessionBeforeFirstAppOpenColdStart())
        return true;
    LogTooFewSessions();
    return false;
}

bool AppOpenAdDisplayConditions::IsSoftLaunchAllowed() const {
    if (!AppOpenAdOnSoftLaunch()) {
        Log("Soft launch app open ad is disabled.");
        return false;
    }
    const int sessions = SessionCount();
    // Both limits must be passed, so the larger one decides: with 2 for soft launches and 5 for
    // cold starts, session 6 is the first allowed.
    if (sessions <= SessionBeforeFirstAppOpenSoftLaunch() || sessions <= SessionBeforeFirstAppOpenColdStart()) {
        LogTooFewSessions();
        return false;
    }
    const OrbinFrameworkConfigData& data = _configs.Data();
    // Each ad kind has its own limit, and the first one still cooling down ends the test, so the
    // log gives a single reason.
    if (IsCoolingDown(_lastAppOpenAdTime, AppOpenAdCooldownDuration(), "app open ad") ||
        IsCoolingDown(_lastInterstitialTime, data.appOpenAdCooldownInterstitial, "interstitial ad") ||
        IsCoolingDown(_lastRewardedVideoTime, data.appOpenAdCooldownRewardedVideo, "rewarded video ad"))
        return false;
    // With a limit of 2, counts of 0 and 1 refuse and 2 passes; a limit of 0 lets every launch
    // through. This check only reads the counter, so asking repeatedly does not bring the ad
    // closer.
    if (_softLaunchWithoutShow >= AppOpenAdCooldownLaunch())
        return true;
    Log(fmt::format("Not showing app open ad (only {} / {} soft launches without showing an app open ad).",
                    _softLaunchWithoutShow, AppOpenAdCooldownLaunch()));
    return false;
}

// A clock set back gives a negative time, which lets the ad through rather than holding it for as long as the
// clock was moved.
bool AppOpenAdDisplayConditions::IsCoolingDown(const std::optional<DateTime>& since, double limit,
                                               std::string_view after) const {
    // No recorded ad of this kind means there is nothing to wait for.
    if (!since)
        return false;
    const double seconds = std::chrono::duration<double>(_time.UtcNow() - *since).count();
    // With a limit of 30, 29.5 seconds still hold the ad back and exactly 30 let it through. A
    // limit of 0 switches the cool-down off.
    if (seconds < 0 || seconds >= limit)
        return false;
    Log(fmt::format("Not showing app open ad (only {}s / {}s since last {}).", seconds, limit, after));
    return true;
}

void AppOpenAdDisplayConditions::LogTooFewSessions() const {
    Log(fmt::format("Not showing app open ad (only played {} sessions / {} before first app open ad).", SessionCount(),
                    SessionBeforeFirstAppOpenColdStart()));
}

} // namespace Quorvane::Framework
