// The pacing of app-open ads, at a cold start or when the game comes back from the background: a number of sessions
// first, a switch for each moment, and for a soft launch cool-downs after the last app-open ad, interstitial and
// rewarded video, and a number of soft launches without an ad. Every limit is read from the remote configuration at
// each check.
#pragma once

#include "Engine/Time/Clock.h"

#include <optional>
#include <string_view>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class OrbinFrameworkConfigs;

class AppOpenAdDisplayConditions {
public:
    enum class Placement { ColdStart = 0, SoftLaunch = 1 };

    AppOpenAdDisplayConditions(const OrbinFrameworkConfigs& configs, const Time& time);

    /// The application starts so far, this one included.
    static int SessionCount();

    int SessionBeforeFirstAppOpenColdStart() const;
    int SessionBeforeFirstAppOpenSoftLaunch() const;
    bool AppOpenAdOnColdStart() const;
    bool AppOpenAdOnSoftLaunch() const;
    double AppOpenAdCooldownDuration() const;
    int AppOpenAdCooldownLaunch() const;

    bool AreConditionsMet(Placement placement) const;

    void IncreaseSoftLaunchCounter() { ++_softLaunchWithoutShow; }
    /// Called when a show ends, whether the ad was on screen or not.
    void OnAdShown(Placement placement);
    void OnInterstitialShown(bool shown);
    void OnRewardedVideoShown(bool shown);

private:
    bool IsColdStartAllowed() const;
    bool IsSoftLaunchAllowed() const;
    bool IsCoolingDown(const std::optional<DateTime>& since, double limit, std::string_view after) const;
    void LogTooFewSessions() const;

    const OrbinFrameworkConfigs& _configs;
    const Time& _time;
    // None until the first one in this process, so its cool-down has long passed.
    std::optional<DateTime> _lastAppOpenAdTime;
    std::optional<DateTime> _lastInterstitialTime;
    std::optional<DateTime> _lastRewardedVideoTime;
    int _softLaunchWithoutShow = 0;
};

} // namespace Quorvane::Framework
