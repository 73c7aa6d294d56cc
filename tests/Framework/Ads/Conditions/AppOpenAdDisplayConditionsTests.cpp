// The app-open pacing on the stepped clock: the sessions before the first ad, the switches, the cool-downs after the
// last app-open ad, interstitial and rewarded video, a wall clock set back, and the soft launches without an ad.
#include "Framework/Ads/Conditions/AppOpenAdDisplayConditions.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "PacingTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace Quorvane::Framework::Testing {
namespace {

using Placement = AppOpenAdDisplayConditions::Placement;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a fresh conditions object for a chosen session count and configuration, then asks it at
// chosen times. A table drives single checks through one loop: start a run, tune the data, build,
// report ads at 1 s, run on, ask. A separate test follows the count of soft launches through
// several asks on one object. Both compare the answer and the lines written by the last check.
class AppOpenPacing : public PacingTest {
protected:
    // The reference points into the fixture and is valid until the next call, which replaces the
    // object. The data goes into configs before the object is built.
    AppOpenAdDisplayConditions& Make(int sessions, OrbinFrameworkConfigData data = {}) {
        // The session count is set through a static call and not on the object, so each build sets
        // it anew instead of inheriting the count of the case before.
        OrbinFrameworkData::SetSessionCount(sessions);
        configs.SetData(std::move(data));
        _conditions = std::make_unique<AppOpenAdDisplayConditions>(configs, EngineTime());
        return *_conditions;
    }

    // Clearing first leaves only the lines of this check, without those written by earlier reports
    // or checks.
    bool Ask(const AppOpenAdDisplayConditions& conditions, Placement placement) {
        lines.clear();
        return conditions.AreConditionsMet(placement);
    }

private:
    // As a member of the derived class it is destroyed before the base fixture, and so before the
    // configs it was built with.
    std::unique_ptr<AppOpenAdDisplayConditions> _conditions;
};

// One row of the table. The defaults describe a check that is allowed, so a row names only what
// differs from that.
struct AppOpenCase {
    std::string name;
    // Two is the smallest count that passes the default threshold of 1, because the count has to
    // be above the threshold: 1 of 1 is refused.
    int sessions = 2;
    // Does nothing by default, so the loop can call it without a test; atOne has no such default
    // and is tested before the call.
    std::function<void(OrbinFrameworkConfigData&)> tune = [](OrbinFrameworkConfigData&) {};
    /// Reports ads at 1 s, or moves the wall clock.
    std::function<void(AppOpenPacing&, AppOpenAdDisplayConditions&)> atOne;
    // Seconds since the start of the run. It must not lie before 1, because the clock is run to 1
    // first.
    double askAt = 2;
    Placement placement;
    bool expected;
    /// None when the check writes nothing.
    std::string line;
};

// Defined above the table because the rows copy it while the table is initialised, and globals of
// one file are initialised in order of definition.
const std::string FirstSession = "Not showing app open ad (only played 1 sessions / 1 before first app open ad).";

// Limits are pinned from both sides: an ad reported at 1 s with a cool-down of 60 s refuses at
// 60.75 (59.75 s elapsed) and allows at 61 (60 s elapsed), so reaching the limit is enough.
// Quarter seconds are exact in binary, which keeps the numbers in the expected lines free of
// rounding.
const std::vector<AppOpenCase> AppOpenCases{
    {.name = "the first run has no cold-start ad",
     .sessions = 1,
     .placement = Placement::ColdStart,
     .expected = false,
     .line = FirstSession},
    {.name = "the second run has one", .placement = Placement::ColdStart, .expected = true},
    {.name = "no cool-down holds a cold-start ad",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownLaunch = 3; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnAdShown(Placement::SoftLaunch); },
     .placement = Placement::ColdStart,
     .expected = true},
    {.name = "cold-start ads switched off",
     .sessions = 5,
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdOnColdStart = false; },
     .placement = Placement::ColdStart,
     .expected = false,
     .line = "Cold start app open ad is disabled."},
    {.name = "the first run has no soft-launch ad",
     .sessions = 1,
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = FirstSession},
    {.name = "the soft-launch threshold, told with the cold-start one",
     .sessions = 3,
     .tune = [](OrbinFrameworkConfigData& data) { data.sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 3; },
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only played 3 sessions / 1 before first app open ad)."},
    {.name = "a soft launch also waits for the cold-start threshold",
     .sessions = 3,
     .tune = [](OrbinFrameworkConfigData& data) { data.sessionBeforeFirstAppOpenColdStartSoftLaunch = 3; },
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only played 3 sessions / 3 before first app open ad)."},
    {.name = "soft-launch ads switched off",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdOnSoftLaunch = false; },
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Soft launch app open ad is disabled."},
    {.name = "a soft launch with no ad before", .placement = Placement::SoftLaunch, .expected = true},
    {.name = "within the cool-down after an app-open ad",
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnAdShown(Placement::ColdStart); },
     .askAt = 60.75,
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only 59.75s / 60s since last app open ad)."},
    {.name = "after the cool-down after an app-open ad",
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnAdShown(Placement::ColdStart); },
     .askAt = 61,
     .placement = Placement::SoftLaunch,
     .expected = true},
    {.name = "within the cool-down after an interstitial",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownInterstitial = 30; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnInterstitialShown(true); },
     .askAt = 10,
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only 9s / 30s since last interstitial ad)."},
    {.name = "an interstitial that was not shown starts no cool-down",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownInterstitial = 30; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnInterstitialShown(false); },
     .askAt = 10,
     .placement = Placement::SoftLaunch,
     .expected = true},
    {.name = "within the cool-down after a rewarded video",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownRewardedVideo = 30; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnRewardedVideoShown(true); },
     .askAt = 30.75,
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only 29.75s / 30s since last rewarded video ad)."},
    {.name = "after the cool-down after a rewarded video",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownRewardedVideo = 30; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnRewardedVideoShown(true); },
     .askAt = 31,
     .placement = Placement::SoftLaunch,
     .expected = true},
    {.name = "a rewarded video without its reward starts no cool-down",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownRewardedVideo = 30; },
     .atOne = [](auto&, AppOpenAdDisplayConditions& conditions) { conditions.OnRewardedVideoShown(false); },
     .placement = Placement::SoftLaunch,
     .expected = true},
    {.name = "a wall clock set back skips the cool-downs",
     .tune =
         [](OrbinFrameworkConfigData& data) {
             // With these two and the default 60 s after an app-open ad, each of the three
             // cool-downs would refuse a check one second after the reports.
             data.appOpenAdCooldownInterstitial = 30;
             data.appOpenAdCooldownRewardedVideo = 30;
         },
     .atOne =
         [](AppOpenPacing& test, AppOpenAdDisplayConditions& conditions) {
             conditions.OnAdShown(Placement::SoftLaunch);
             conditions.OnInterstitialShown(true);
             conditions.OnRewardedVideoShown(true);
             // Must come after the three reports: their times then lie about an hour ahead of the
             // wall clock when the check is made at 2 s.
             test.clock->shift = -std::chrono::hours(1);
         },
     .placement = Placement::SoftLaunch,
     .expected = true},
    {.name = "soft launches without an ad are required",
     .tune = [](OrbinFrameworkConfigData& data) { data.appOpenAdCooldownLaunch = 1; },
     .placement = Placement::SoftLaunch,
     .expected = false,
     .line = "Not showing app open ad (only 0 / 1 soft launches without showing an app open ad)."},
    {.name = "a placement that does not exist", .placement = static_cast<Placement>(7), .expected = false},
};

// The checks do not stop at the first failure, so the trace with the name tells which row went
// wrong.
TEST_F(AppOpenPacing, AnswersEachCaseOnTheSteppedClock) {
    for (const AppOpenCase& check : AppOpenCases) {
        SCOPED_TRACE(check.name);
        // A new run puts the clock back to 0; without it RunTo(1) would ask the clock to go back
        // from the time of the previous row.
        StartProcess();
        // Fresh defaults for each row, so that the tuning of one does not reach the next.
        OrbinFrameworkConfigData data;
        check.tune(data);
        AppOpenAdDisplayConditions& conditions = Make(check.sessions, data);
        RunTo(1);
        if (check.atOne)
            check.atOne(*this, conditions);
        RunTo(check.askAt);
        EXPECT_EQ(Ask(conditions, check.placement), check.expected);
        // An empty line demands silence, which holds for the allowed rows and for the unknown
        // placement. Otherwise the check must write exactly this one line, not just include it.
        if (check.line.empty())
            EXPECT_THAT(lines, IsEmpty());
        else
            EXPECT_THAT(lines, ElementsAre(check.line));
    }
}

// Follows the count with a threshold of 2. The 60 s cool-down is waited out after each reported
// ad, so that only the count can refuse.
TEST_F(AppOpenPacing, OnlyASoftLaunchAdResetsTheLaunchesWithoutOne) {
    OrbinFrameworkConfigData data;
    data.appOpenAdCooldownLaunch = 2;
    AppOpenAdDisplayConditions& conditions = Make(2, data);
    // Plays one soft launch as the game would: a refusal counts as a launch without an ad. An
    // allowed launch neither counts nor reports an ad, so the count stays as it is until OnAdShown
    // is called.
    const auto softLaunch = [&] {
        const bool allowed = Ask(conditions, Placement::SoftLaunch);
        if (!allowed)
            conditions.IncreaseSoftLaunchCounter();
        return allowed;
    };
    // The count goes 0, 1, 2 over these asks: 0 / 2 and 1 / 2 are refused, 2 / 2 is allowed.
    EXPECT_FALSE(softLaunch());
    EXPECT_FALSE(softLaunch());
    EXPECT_TRUE(softLaunch());

    conditions.OnAdShown(Placement::ColdStart);
    // More than 60 s after the cold-start ad, so its cool-down is over and the count of 2 decides.
    RunTo(61);
    EXPECT_TRUE(softLaunch()) << "A cold-start ad leaves the count.";

    conditions.OnAdShown(Placement::SoftLaunch);
    // The soft-launch ad was reported at 61 s, so 61 s have passed and the cool-down is over
    // again.
    RunTo(122);
    EXPECT_FALSE(softLaunch());
    // The text shows that the launch count refused, and that it was back at 0 before this launch
    // was added.
    EXPECT_THAT(lines,
                ElementsAre("Not showing app open ad (only 0 / 2 soft launches without showing an app open ad)."));
    // The previous refusal made the count 1; this one makes it 2, which lets the next launch
    // through.
    EXPECT_FALSE(softLaunch());
    EXPECT_TRUE(softLaunch());
}

} // namespace
} // namespace Quorvane::Framework::Testing
