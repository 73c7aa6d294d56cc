// The pacing of interstitials. Until the first interstitial of the installation has ended, the time since the process
// started decides; after it, the time since the last interstitial, with a pause after a rewarded video that only a
// run of played games can cut short. Every limit is read from the remote configuration at each check.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class OrbinFrameworkConfigs;

class InterstitialAdDisplayConditions {
public:
    using Condition = std::function<bool()>;

    static constexpr std::string_view FirstInterstitialKey =
        "Quorvane.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";

    InterstitialAdDisplayConditions(const OrbinFrameworkConfigs& configs, const Time& time);

    /// Kept across runs. It can only be set: whatever it is given, it stores that an interstitial has ended.
    static bool IsFirstInterstitialDisplayed();
    static void SetIsFirstInterstitialDisplayed(bool displayed);

    double TimeBeforeFirstInterstitial() const;
    int LevelsBeforeFirstInterstitial() const;
    double InterstitialFrequency() const;
    int MaxGameCountForInterstitial() const;
    double DelayBetweenRewardedVideoAndInterstitial() const;

    /// The game's own vetoes, asked first and in order. An empty one never blocks.
    void AddCustomCondition(Condition condition);
    bool AreConditionsMet() const;

    void IncreaseInterstitialCounter() { ++_gamesPlayedSinceLastInterstitial; }
    /// A show that failed counts as well, so a failing ad cannot be retried at every occasion.
    void InterstitialDisplayed(bool isShown);
    /// Only a video that paid its reward holds back the next interstitial.
    void RewardedVideoDisplayed(bool completed);

    std::string ToString() const;

private:
    bool AreCustomConditionsMet() const;
    bool AreLaterConditionsMet(float now) const;
    bool AreFirstConditionsMet(float now) const;
    float Now() const;

    const OrbinFrameworkConfigs& _configs;
    const Time& _time;
    std::vector<Condition> _customConditions;
    int _gamesPlayedSinceLastInterstitial = 0;
    float _lastInterstitialTime = -1;
    float _lastRewardedVideoTime = -1;
};

} // namespace Quorvane::Framework
