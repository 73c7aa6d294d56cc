// The interstitial pacing on the stepped clock: before the first interstitial of the installation, after it, the pause
// after a rewarded video, the game's own conditions, and the flag that is kept across runs.
#include "Engine/Preferences/Preferences.h"
#include "Framework/Ads/Conditions/InterstitialAdDisplayConditions.h"
#include "PacingTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks when an interstitial may be shown, by building the conditions on a stepped clock and
// comparing the answer with the log. Each table row first writes or deletes the stored flag, then
// starts a run, sets the configuration, builds the object, reports ads and games, and asks at a
// given second. The flag selects between the rules before the first interstitial and those after
// it. Separate tests cover the full log of one check, the custom conditions and the stored flag
// itself.
class InterstitialPacing : public PacingTest {
protected:
    // Takes no data, unlike the app-open fixture: the caller sets the configs before this call.
    // The returned reference is valid until the next call replaces the object.
    InterstitialAdDisplayConditions& Make() {
        _conditions = std::make_unique<InterstitialAdDisplayConditions>(configs, EngineTime());
        return *_conditions;
    }

    /// What the check answers now, with the lines it wrote.
    bool Ask(const InterstitialAdDisplayConditions& conditions) {
        // Drops the lines of earlier reports, such as the one written for a rewarded video, so
        // that a test sees this check alone.
        lines.clear();
        return conditions.AreConditionsMet();
    }

private:
    // Keeps the object alive after Make returns its reference; it is destroyed before the configs
    // of the base fixture.
    std::unique_ptr<InterstitialAdDisplayConditions> _conditions;
};

// One row of the table. With the defaults it is a fresh installation with untouched configuration,
// no ads and no games.
struct InterstitialCase {
    std::string name;
    /// An interstitial ended in an earlier run of this installation.
    bool shownInEarlierRun = false;
    // Changes the configuration before the object is built; a change made after that belongs in
    // before.
    std::function<void(OrbinFrameworkConfigData&)> tune = [](OrbinFrameworkConfigData&) {};
    /// Runs the clock and reports ads and games before the check.
    std::function<void(InterstitialPacing&, InterstitialAdDisplayConditions&)> before;
    // Seconds since the start of the run. It must not be earlier than the last RunTo inside
    // before.
    double askAt;
    bool expected;
    // Only the last line is compared, because a check after the first interstitial writes its
    // measurements ahead of the verdict.
    std::string lastLine;
};

// These two verdicts belong to the rules after the first interstitial. A row that expects one of
// them therefore also shows that the rules for the first were left behind.
const std::string Refused = "Conditions are not met, not showing an interstitial.";
const std::string Allowed =
    "Time since last rewarded video or Games played since last interstitial is OK to display an interstitial.";

// Checks at a time; the clock starts at 0 with each run.
const std::vector<InterstitialCase> InterstitialCases{
    {.name = "a fresh installation waits for the time before the first",
     .askAt = 9.75,
     .expected = false,
     .lastLine = "Not showing interstitial (only played 9.75s / 10s and at level: 0 / 0before first interstitial)."},
    {.name = "a fresh installation shows once that time has passed",
     .askAt = 10,
     .expected = true,
     .lastLine = "Showing first interstitial after 10s / 10s"},
    {.name = "the time before the first is read at the check",
     .before =
         [](InterstitialPacing& test, auto&) {
             // Runs after the object was built with the default of 10 s. At 12 s that default
             // would allow the ad, so the refusal shows that the new 30 s are in force.
             OrbinFrameworkConfigData data;
             data.timeBeforeFirstInterstitial = 30;
             test.configs.SetData(data);
         },
     .askAt = 12,
     .expected = false,
     .lastLine = "Not showing interstitial (only played 12s / 30s and at level: 0 / 0before first interstitial)."},
    {.name = "too few games before the first",
     .tune = [](OrbinFrameworkConfigData& data) { data.levelsBeforeFirstInterstitial = 3; },
     .before =
         [](auto&, InterstitialAdDisplayConditions& conditions) {
             // Two games of the three required. The 10 s have passed by the check at 12 s, so the
             // games alone refuse.
             conditions.IncreaseInterstitialCounter();
             conditions.IncreaseInterstitialCounter();
         },
     .askAt = 12,
     .expected = false,
     .lastLine = "Not showing interstitial (only played 12s / 10s and at level: 2 / 3before first interstitial)."},
    {.name = "enough games before the first",
     .tune = [](OrbinFrameworkConfigData& data) { data.levelsBeforeFirstInterstitial = 3; },
     .before =
         [](auto&, InterstitialAdDisplayConditions& conditions) {
             // Reaching the number is enough: 3 of 3 games and 12 s of 10 s satisfy both
             // requirements.
             for (int game = 0; game < 3; ++game)
                 conditions.IncreaseInterstitialCounter();
         },
     .askAt = 12,
     .expected = true,
     .lastLine = "Showing first interstitial after 12s / 10s"},
    {.name = "a rewarded video just before the first skips it",
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // The check at 12.75 s comes 4.75 s after the video. The 10 s before the first have
             // passed, so what refuses is the default pause, which ends after 5 s.
             test.RunTo(8);
             conditions.RewardedVideoDisplayed(true);
         },
     .askAt = 12.75,
     .expected = false,
     .lastLine = "First interstitial is skipped. Player watched a Rewarded."},
    {.name = "the first comes once the pause after a rewarded video is over",
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // 13 - 8 gives exactly the 5 s of the pause, which is enough.
             test.RunTo(8);
             conditions.RewardedVideoDisplayed(true);
         },
     .askAt = 13,
     .expected = true,
     .lastLine = "Showing first interstitial after 13s / 10s"},
    {.name = "a rewarded video without its reward changes nothing",
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // Had this video counted, its pause would last until 13 s and refuse the check at 10
             // s.
             test.RunTo(8);
             conditions.RewardedVideoDisplayed(false);
         },
     .askAt = 10,
     .expected = true,
     .lastLine = "Showing first interstitial after 10s / 10s"},
    {.name = "a new run after the first interstitial waits almost the interval",
     .shownInEarlierRun = true,
     .askAt = 18.75,
     .expected = false,
     .lastLine = Refused},
    {.name = "a new run after the first interstitial shows from 19 s on, without games",
     .shownInEarlierRun = true,
     .askAt = 19,
     .expected = true,
     .lastLine = Allowed},
    {.name = "an interstitial holds the next one for the interval, whatever the games",
     .shownInEarlierRun = true,
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // The next one is due at 40 s; at 39.75 s only 19.75 s of the 20 s have passed. Five
             // games are well above the limit of 2 and still do not shorten the interval.
             test.RunTo(20);
             conditions.InterstitialDisplayed(true);
             for (int game = 0; game < 5; ++game)
                 conditions.IncreaseInterstitialCounter();
         },
     .askAt = 39.75,
     .expected = false,
     .lastLine = Refused},
    {.name = "a failed interstitial holds the next one as well",
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // This is a fresh installation, so the failed show also ends the rules for the first
             // interstitial; by those the check at 29.75 s would pass.
             test.RunTo(10);
             conditions.InterstitialDisplayed(false);
         },
     .askAt = 29.75,
     .expected = false,
     .lastLine = Refused},
    {.name = "after a failed interstitial the interval decides",
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // 10 s plus the interval of 20 s gives 30 s, and no game is needed.
             test.RunTo(10);
             conditions.InterstitialDisplayed(false);
         },
     .askAt = 30,
     .expected = true,
     .lastLine = Allowed},
    {.name = "a rewarded video holds the next interstitial for the interval",
     .shownInEarlierRun = true,
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // The default pause of 5 s is over long before 49.75 s. What refuses is the 20 s
             // interval, which the video started again at 30 s.
             test.RunTo(30);
             conditions.RewardedVideoDisplayed(true);
         },
     .askAt = 49.75,
     .expected = false,
     .lastLine = Refused},
    {.name = "a pause after rewarded videos longer than the interval",
     .shownInEarlierRun = true,
     .tune = [](OrbinFrameworkConfigData& data) { data.delayBetweenRewardedVideoAndInterstitial = 30; },
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // At 25 s the interval of 20 s since the video is over, but its pause of 30 s is not,
             // and one game is less than the 2 that would end it.
             test.RunTo(5);
             conditions.RewardedVideoDisplayed(true);
             conditions.IncreaseInterstitialCounter();
         },
     .askAt = 25,
     .expected = false,
     .lastLine = Refused},
    {.name = "enough games cut the pause after a rewarded video short",
     .shownInEarlierRun = true,
     .tune = [](OrbinFrameworkConfigData& data) { data.delayBetweenRewardedVideoAndInterstitial = 30; },
     .before =
         [](InterstitialPacing& test, InterstitialAdDisplayConditions& conditions) {
             // The same times as in the row before, with a second game: 2 of 2 games lift the
             // pause, though only 20 s of its 30 s have passed.
             test.RunTo(5);
             conditions.RewardedVideoDisplayed(true);
             conditions.IncreaseInterstitialCounter();
             conditions.IncreaseInterstitialCounter();
         },
     .askAt = 25,
     .expected = true,
     .lastLine = Allowed},
};

// Runs the rows one after another on the same stored preferences, which is why each has to set up
// its own flag.
TEST_F(InterstitialPacing, AnswersEachCaseOnTheSteppedClock) {
    for (const InterstitialCase& check : InterstitialCases) {
        SCOPED_TRACE(check.name);
        // The flag outlives a run, and rows that report an interstitial set it. It is written or
        // deleted here, before the new run starts, as an earlier run would have left it.
        if (check.shownInEarlierRun)
            InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(true);
        else
            Get<Preferences>().DeleteKey(InterstitialAdDisplayConditions::FirstInterstitialKey);
        StartProcess();
        OrbinFrameworkConfigData data;
        check.tune(data);
        // Also replaces what a row changed from within before, such as the 30 s until the first
        // interstitial.
        configs.SetData(data);
        InterstitialAdDisplayConditions& conditions = Make();
        if (check.before)
            check.before(*this, conditions);
        RunTo(check.askAt);
        EXPECT_EQ(Ask(conditions), check.expected);
        EXPECT_EQ(LastLine(), check.lastLine);
    }
}

// Follows one refusal line by line, with the interval just reached and the pause after the video
// still running.
TEST_F(InterstitialPacing, LogsWhatItMeasuredAfterTheFirstInterstitial) {
    OrbinFrameworkConfigData data;
    // Longer than the interval of 20 s, so that the two can give different answers at the same
    // moment.
    data.delayBetweenRewardedVideoAndInterstitial = 30;
    configs.SetData(data);
    InterstitialAdDisplayConditions& conditions = Make();
    RunTo(2);
    conditions.InterstitialDisplayed(true);
    conditions.RewardedVideoDisplayed(false);
    RunTo(4.5);
    // Leaves only what the report of the rewarded video itself writes.
    lines.clear();
    conditions.RewardedVideoDisplayed(true);
    EXPECT_THAT(lines,
                ElementsAre("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by 30..."));
    conditions.IncreaseInterstitialCounter();
    // 20 s after the video and 22.5 s after the interstitial. The log gives 20 s for both, because
    // a rewarded video also restarts the time since the last interstitial.
    RunTo(24.5);
    EXPECT_FALSE(Ask(conditions));
    // The order of the lines is fixed: three measurements, then the result for the interval, then
    // the one for the pause, then the verdict. The interval passes with 20 of 20 s, the pause
    // fails with 20 of 30 s and 1 of 2 games.
    EXPECT_THAT(lines, ElementsAre("Time since last interstitial ad : 20s / 20s",
                                   "Time since last rewarded video ad : 20s / 30s",
                                   "Games played since last interstitial ad : 1 / 2",
                                   "Time since last interstitial is OK to display a new one.",
                                   "A rewarded video was played recently...", Refused));
    EXPECT_EQ(conditions.ToString(), "Interstitial display conditions = 10s before the first interstitial, 20s OR 2 "
                                     "max games between two interstitial ads.");
}

// Each condition notes its name when asked, so the test sees the order and the point where the
// asking ends.
TEST_F(InterstitialPacing, AFalseCustomConditionBlocksSilentlyAndEndsTheAsking) {
    InterstitialAdDisplayConditions& conditions = Make();
    std::vector<std::string> asked;
    // An empty function has to be tolerated, since calling an empty std::function throws.
    conditions.AddCustomCondition({});
    conditions.AddCustomCondition([&] {
        asked.emplace_back("first");
        return true;
    });
    // By now the 10 s before the first interstitial have passed, so only a custom condition can
    // still refuse.
    RunTo(10);
    EXPECT_TRUE(Ask(conditions)) << "Neither an empty condition nor a true one blocks.";

    conditions.AddCustomCondition([&] {
        asked.emplace_back("second");
        return false;
    });
    conditions.AddCustomCondition([&] {
        asked.emplace_back("third");
        return true;
    });
    // The allowed check above has already noted the first condition.
    asked.clear();
    EXPECT_FALSE(Ask(conditions));
    // They are asked in the order they were added, and the false second one keeps the third from
    // being asked.
    EXPECT_THAT(asked, ElementsAre("first", "second"));
    // At this time the built-in rules would write a line about the first interstitial; silence
    // shows that the refusal came before it.
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(InterstitialPacing, TheFirstInterstitialIsRememberedAcrossRunsAndNeverForgotten) {
    // Looks the preferences up on each call instead of keeping a reference, so it can also be used
    // after StartProcess.
    const auto stored = [this] {
        return Get<Preferences>().GetInt(InterstitialAdDisplayConditions::FirstInterstitialKey);
    };
    // Relies on the test starting without a stored flag.
    EXPECT_FALSE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());
    InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(false);
    EXPECT_EQ(stored(), 1) << "Writing always stores 1.";
    InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed(true);
    EXPECT_EQ(stored(), 1);

    Get<Preferences>().SetInt(InterstitialAdDisplayConditions::FirstInterstitialKey, 7);
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed()) << "Any value but 0 reads as set.";
    // Besides testing the reading of 0, this clears the flag, so that the report below is what
    // sets it.
    Get<Preferences>().SetInt(InterstitialAdDisplayConditions::FirstInterstitialKey, 0);
    EXPECT_FALSE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed());

    Make().InterstitialDisplayed(false);
    // The new run shows that the flag comes from the stored preferences and not from the object
    // that took the report.
    StartProcess();
    EXPECT_TRUE(InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed()) << "A failed show sets it too.";
    EXPECT_EQ(stored(), 1);
}

} // namespace
} // namespace Quorvane::Framework::Testing
