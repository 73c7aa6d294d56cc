/*
 * Decides from clock times, a games counter and remote limits whether an interstitial may be shown
 * now. AreConditionsMet asks the game's own conditions, then takes one of two branches, chosen by
 * a flag kept in the preferences. InterstitialDisplayed and RewardedVideoDisplayed feed the shared
 * times and the counter, so they have to be called as shows end for later answers to be right. The
 * times and the counter live in memory and start afresh with each object, while the flag survives
 * a restart.
 */
#include "Framework/Ads/Conditions/InterstitialAdDisplayConditions.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Time/Time.h"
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

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(const OrbinFrameworkConfigs& configs, const Time& time)
    : _configs(configs), _time(time) {}

bool InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed() {
    return Preferences::Current().GetInt(FirstInterstitialKey) != 0;
}

void InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(bool) {
    Preferences::Current().SetInt(FirstInterstitialKey, 1);
}

double InterstitialAdDisplayConditions::TimeBeforeFirstInterstitial() const {
    return _configs.Data().timeBeforeFirstInterstitial;
}

int InterstitialAdDisplayConditions::LevelsBeforeFirstInterstitial() const {
    return _configs.Data().levelsBeforeFirstInterstitial;
}

double InterstitialAdDisplayConditions::InterstitialFrequency() const {
    return _configs.Data().interstitialFrequency;
}

int InterstitialAdDisplayConditions::MaxGameCountForInterstitial() const {
    return _configs.Data().maxGameCountForInterstitial;
}

double InterstitialAdDisplayConditions::DelayBetweenRewardedVideoAndInterstitial() const {
    return _configs.Data().delayBetweenRewardedVideoAndInterstitial;
}

// Nothing removes a condition, so whatever it captures has to stay valid for as long as this
// object is asked.
void InterstitialAdDisplayConditions::AddCustomCondition(Condition condition) {
    _customConditions.push_back(std::move(condition));
}

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
    if (!AreCustomConditionsMet())
        return false;
    // The clock is read once, so that the tests and log lines of a branch all speak of the same
    // moment.
    const float now = Now();
    return IsFirstInterstitialDisplayed() ? AreLaterConditionsMet(now) : AreFirstConditionsMet(now);
}

// Whatever the outcome, the next check takes the later branch, with the interval and the games
// count both starting from zero.
void InterstitialAdDisplayConditions::InterstitialDisplayed(bool isShown) {
    SetIsFirstInterstitialDisplayed(isShown);
    _gamesPlayedSinceLastInterstitial = 0;
    _lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed)
        return;
    Log(fmt::format("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {}...",
                    DelayBetweenRewardedVideoAndInterstitial()));
    _lastRewardedVideoTime = Now();
    // The interstitial interval restarts too, but the games count goes on. With a frequency of 60
    // s and a delay of 30 s, a video completed at 100 s holds interstitials back until 160 s, not
    // 130 s.
    _lastInterstitialTime = _lastRewardedVideoTime;
}

std::string InterstitialAdDisplayConditions::ToString() const {
    return fmt::format("Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games "
                       "between two interstitial ads.",
                       TimeBeforeFirstInterstitial(), InterstitialFrequency(), MaxGameCountForInterstitial());
}

bool InterstitialAdDisplayConditions::AreCustomConditionsMet() const {
    for (const Condition& condition : _customConditions) {
        // The function is tested before the call because calling an empty std::function throws.
        if (condition && !condition())
            return false;
    }
    return true;
}

bool InterstitialAdDisplayConditions::AreLaterConditionsMet(float now) const {
    // Before the first show in this process the time is -1, so at 20 s this gives 21 s, and a
    // returning player waits out the interval from the start.
    const float sinceInterstitial = now - _lastInterstitialTime;
    const float sinceRewarded = now - _lastRewardedVideoTime;
    const int games = _gamesPlayedSinceLastInterstitial;
    Log(fmt::format("Time since last interstitial ad : {}s / {}s", sinceInterstitial, InterstitialFrequency()));
    Log(fmt::format("Time since last rewarded video ad : {}s / {}s", sinceRewarded,
                    DelayBetweenRewardedVideoAndInterstitial()));
    Log(fmt::format("Games played since last interstitial ad : {} / {}", games, MaxGameCountForInterstitial()));
    if (InterstitialFrequency() <= sinceInterstitial) {
        Log("Time since last interstitial is OK to display a new one.");
        // Games replace only the delay, never the frequency tested above. With a frequency of 30
        // s, a delay of 60 s and a maximum of 3 games, a video completed at 100 s leaves 140 s to
        // the games: 3 pass, 2 do not. From 160 s the count no longer matters.
        if (DelayBetweenRewardedVideoAndInterstitial() <= sinceRewarded || games >= MaxGameCountForInterstitial()) {
            Log("Time since last rewarded video or Games played since last interstitial is OK to display an "
                "interstitial.");
            return true;
        }
        Log("A rewarded video was played recently...");
    }
    Log("Conditions are not met, not showing an interstitial.");
    return false;
}

bool InterstitialAdDisplayConditions::AreFirstConditionsMet(float now) const {
    const int games = _gamesPlayedSinceLastInterstitial;
    // Both limits must be reached, and reaching them exactly is enough: with 120 s and 3 levels,
    // 130 s with 2 games is refused and 120 s with 3 games passes.
    if (TimeBeforeFirstInterstitial() > now || games < LevelsBeforeFirstInterstitial()) {
        Log(fmt::format("Not showing interstitial (only played {}s / {}s and at level: {} / {}before first "
                        "interstitial).",
                        now, TimeBeforeFirstInterstitial(), games, LevelsBeforeFirstInterstitial()));
        return false;
    }
    // No number of games lifts this delay, unlike in the later branch.
    if (DelayBetweenRewardedVideoAndInterstitial() > now - _lastRewardedVideoTime) {
        Log("First interstitial is skipped. Player watched a Rewarded.");
        return false;
    }
    Log(fmt::format("Showing first interstitial after {}s / {}s", now, TimeBeforeFirstInterstitial()));
    return true;
}

// The stored times are floats as well, so differences are taken at one precision. It grows coarser
// with time: past 65536 s a step is about 0.008 s.
float InterstitialAdDisplayConditions::Now() const {
    return static_cast<float>(_time.UnscaledNow());
}

} // namespace Quorvane::Framework
