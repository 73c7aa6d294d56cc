// The rating service over a scripted prompt, and once over the desktop one: what it hands the prompt at load, how it
// counts the interstitial occasions across runs, and when it tries to show.
#include "Engine/Core/Errors.h"
#include "Engine/Injection/Container.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Rating/RatingService.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Platform/Rating/DesktopRatePrompt.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Stands in for the platform's prompt. It keeps the settings it was given and counts the calls,
// while the two flags let a test make StoreUrl throw or Show refuse.
class ScriptedRatePrompt final : public Platform::IRatePrompt {
public:
    std::string StoreUrl(const std::string& storeId, const std::string& applicationId) const override {
        if (failsStoreUrl)
            throw ArgumentError("no store page");
        return "store://" + storeId + "/" + applicationId;
    }
    void Initialize(const Platform::RatePromptSettings& given) override {
        settings = given;
        ++initializations;
    }
    // Derived from the counter, so a test that sets the counter back to zero also makes the prompt
    // uninitialized again.
    bool IsInitialized() const override { return initializations > 0; }
    const std::string& CurrentStoreUrl() const override { return settings.storeUrl; }
    void SetStoreUrl(std::string url) override { settings.storeUrl = std::move(url); }
    void RecordCustomEvent() override {}
    bool Show() override {
        // Counted before the answer is given, so this is the number of attempts, refused ones
        // included.
        ++shows;
        return showsPrompt;
    }
    // Keeps a copy of the page set at the moment of the call, so a later SetStoreUrl does not
    // change what was recorded.
    void ForceShow() override { forcedUrls.push_back(settings.storeUrl); }
    const Event<Platform::RatePromptAnswer>& Answered() const override { return _answered; }
    void SetAlert(std::shared_ptr<Platform::IRatePromptAlert>) override {}

    bool failsStoreUrl = false;
    bool showsPrompt = true;
    Platform::RatePromptSettings settings;
    int initializations = 0;
    int shows = 0;
    std::vector<std::string> forcedUrls;

private:
    Event<Platform::RatePromptAnswer> _answered;
};

class RatingServiceTest : public Testing::EngineTest {
protected:
    // The store id can be set after the engine starts because the service is only built in Load,
    // which passes it these settings.
    RatingServiceTest() {
        StartEngine();
        settings.appleStoreId = "1234567";
    }
    // The log callback captures this fixture and writes to its lines, so it has to be removed
    // before they are destroyed.
    ~RatingServiceTest() override { OrbinLog::SetOnLog({}); }

    /// A new run on the same data folder, as after the player left the game.
    void StartEngine() {
        RuntimeOptions options = DefaultOptions();
        // The folder belongs to the fixture and not to the engine, so preferences written in one
        // run are found again in the next.
        options.dataFolder = _folder.Path();
        Restart(options);
        OrbinLog::SetOnLog([this](std::string_view tag, std::string_view message) {
            // Only the service's own lines are kept, which lets tests compare the whole list
            // without lines from other parts of the framework.
            if (tag == "Quorvane.Framework.RatingService")
                lines.emplace_back(message);
        });
    }

    // Builds a service with the given data and runs its load to the end. The data is set first, so
    // the load already sees it. Each call replaces the service of the one before, so a reference
    // from an earlier call must not be used afterwards.
    RatingService& Load(OrbinFrameworkConfigData data = {}, Platform::IRatePrompt* prompt = nullptr) {
        configs.SetData(data);
        _service = std::make_unique<RatingService>(settings, configs, prompt ? *prompt : scripted, Get<Preferences>());
        Finish(_service->LoadInitAsync());
        return *_service;
    }

    int Preference(std::string_view key) { return Get<Preferences>().GetInt(key); }

    // The threshold governs the first attempt and the minimum governs the attempts after it; the
    // rest of the data keeps its defaults.
    static OrbinFrameworkConfigData Rules(int threshold, int minimum) {
        OrbinFrameworkConfigData data;
        data.firstRatingThreshold = threshold;
        data.appRaterMinimumNumberOfGamesPlayed = minimum;
        return data;
    }

    OrbinFrameworkSettings settings;
    OrbinFrameworkConfigs configs;
    ScriptedRatePrompt scripted;
    std::vector<std::string> lines;

private:
    Testing::TemporaryFolder _folder;
    // Declared last, so it is destroyed before the settings, configs and prompt that were handed
    // to it.
    std::unique_ptr<RatingService> _service;
};

TEST_F(RatingServiceTest, TheLoadHandsThePromptItsPageConditionsAndTextsOnlyWhenEnabled) {
    OrbinFrameworkConfigData data;
    data.appRaterPostponeCooldownInSeconds = 120;
    RatingService& service = Load(data);
    EXPECT_TRUE(service.IsReady());
    ASSERT_EQ(scripted.initializations, 1);
    const Platform::RatePromptSettings& given = scripted.settings;
    // The scripted prompt joins the two ids it receives, so this text shows that the service
    // passed the Apple store id and the application id in that order.
    EXPECT_EQ(given.storeUrl, "store://1234567/com.quorvane.tuppence");
    EXPECT_EQ(given.conditions.postponeCooldownSeconds, 120);
    EXPECT_TRUE(given.conditions.requiresInternet);
    // The prompt's own session, event and time conditions go in as zero, so they do not add a
    // second threshold to the occasions that the service counts itself.
    EXPECT_EQ(given.conditions.minimumSessions + given.conditions.minimumCustomEvents, 0);
    EXPECT_EQ(given.conditions.secondsAfterLaunch + given.conditions.secondsAfterInstall, 0);
    EXPECT_EQ(given.texts.title, "Like the game?");
    EXPECT_EQ(given.texts.message, "Would you like to rate us?");
    EXPECT_EQ(given.texts.rateButton, "Rate");
    // The reject text is handed over empty; only the rate and the postpone button have a label.
    EXPECT_EQ(given.texts.rejectButton, "");
    EXPECT_EQ(given.texts.postponeButton, "Later");
    EXPECT_TRUE(given.usesInAppReview);
    service.Dispose();
    EXPECT_FALSE(service.IsReady());

    data.isAppRaterEnabled = false;
    // Set back so that the check below speaks for the second load alone.
    scripted.initializations = 0;
    EXPECT_TRUE(Load(data).IsReady()) << "Disabled, it is ready at once.";
    EXPECT_EQ(scripted.initializations, 0);
}

TEST_F(RatingServiceTest, APromptThatFailsAtLoadFailsTheStep) {
    scripted.failsStoreUrl = true;
    configs.SetData({});
    // Built by hand and not through Load, so that the test holds the task itself. It waits for the
    // task to end, then reads the stored error through Result, and the service must not count as
    // ready.
    RatingService service(settings, configs, scripted, Get<Preferences>());
    Task<> load = service.LoadInitAsync();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_THROW(load.Result(), ArgumentError);
    EXPECT_FALSE(service.IsReady());
}

// One run of occasions. The happy and shown lists go in parallel, one entry for each call of
// OnReadyToShowRating with its expected result. The threshold applies until the first attempt and
// the minimum from then on. The checkCount and attempts are the totals once the last occasion is
// over.
struct OccasionCase {
    std::string name;
    int threshold;
    int minimum;
    bool triedBefore;
    std::vector<bool> happy;
    std::vector<bool> shown;
    int checkCount;
    int attempts;
};

class RatingOccasions : public RatingServiceTest, public testing::WithParamInterface<OccasionCase> {};

TEST_P(RatingOccasions, CountAndTryAsTheRulesSay) {
    const OccasionCase& rules = GetParam();
    // Written before the load, so the service starts as after a run that already made its first
    // attempt.
    if (rules.triedBefore)
        Get<Preferences>().SetInt(RatingService::ShowCountKey, 1);
    RatingService& service = Load(Rules(rules.threshold, rules.minimum));
    std::vector<bool> shown;
    for (const bool happy : rules.happy)
        shown.push_back(service.OnReadyToShowRating(happy));
    EXPECT_THAT(shown, ElementsAreArray(rules.shown));
    EXPECT_EQ(Preference(RatingService::CheckCountKey), rules.checkCount);
    EXPECT_EQ(scripted.shows, rules.attempts);
    // The show count works as a flag: the last case makes two attempts, and it still reads 1.
    EXPECT_EQ(Preference(RatingService::ShowCountKey), rules.attempts > 0 || rules.triedBefore ? 1 : 0);
}

// Every counted occasion adds one, but only a happy one may try, and a try sets the count back to
// zero. With threshold 3, four unhappy occasions give 4 and the happy fifth tries, leaving 0. In
// the last case the first occasion tries under threshold 1, the second counts 1 of the minimum 2,
// and the third reaches 2 and tries again.
INSTANTIATE_TEST_SUITE_P(
    Rules, RatingOccasions,
    testing::Values(
        OccasionCase{"FirstHappyOccasionTries", 1, 5, false, {true}, {true}, 0, 1},
        OccasionCase{"UnhappyOnlyCountsThenHappyTries", 1, 5, false, {false, true}, {false, true}, 0, 1},
        OccasionCase{"UnhappyKeepsCountingPastTheThreshold",
                     3,
                     5,
                     false,
                     {false, false, false, false},
                     {false, false, false, false},
                     4,
                     0},
        OccasionCase{"HappyPastTheThresholdTries",
                     3,
                     5,
                     false,
                     {false, false, false, false, true},
                     {false, false, false, false, true},
                     0,
                     1},
        OccasionCase{"BelowTheThresholdHappyWaits", 3, 5, false, {true, true}, {false, false}, 2, 0},
        OccasionCase{"LaterPromptsWaitForTheMinimum",
                     1,
                     5,
                     true,
                     {true, true, true, true, true},
                     {false, false, false, false, true},
                     0,
                     1},
        OccasionCase{"AnUnhappyFifthKeepsItsCount",
                     1,
                     5,
                     true,
                     {true, true, true, true, false},
                     {false, false, false, false, false},
                     5,
                     0},
        OccasionCase{"ThenTheNextHappyOneTries",
                     1,
                     5,
                     true,
                     {true, true, true, true, false, true},
                     {false, false, false, false, false, true},
                     0,
                     1},
        OccasionCase{"AMinimumOfZeroNeverTriesAgainNorCounts", 1, 0, true, {true, true}, {false, false}, 0, 0},
        OccasionCase{"TheFirstAttemptThenTheLaterRegime", 1, 2, false, {true, true, true}, {true, false, true}, 0, 2}),
    [](const testing::TestParamInfo<OccasionCase>& info) { return info.param.name; });

TEST_F(RatingServiceTest, LaterPromptsLogTheirCountsAndTheRegimeOutlastsARunAndARefusedPrompt) {
    scripted.showsPrompt = false; // As without internet.
    // The refusal comes back as false, yet the attempt has been made, and that alone ends the
    // first-rating rule.
    EXPECT_FALSE(Load().OnReadyToShowRating(true));
    EXPECT_EQ(scripted.shows, 1);
    // An attempt logs the count as 0, since it has already been set back, while an occasion that
    // does not try logs the number it has just reached.
    EXPECT_THAT(lines, ElementsAre("Rating Interval: 5 - Current Count: 0 -- Trying To Show Rating!"));

    // The new run must remember the attempt through the preferences. If it did not, the next happy
    // occasion would try at once, as the one above did.
    StartEngine();
    lines.clear();
    RatingService& service = Load();
    for (int occasion = 0; occasion < 4; ++occasion)
        EXPECT_FALSE(service.OnReadyToShowRating(true));
    // The fifth occasion reaches the interval of 5 but is unhappy, so it makes no attempt, keeps
    // its count and gets a log line that gives the reason.
    EXPECT_FALSE(service.OnReadyToShowRating(false));
    EXPECT_EQ(scripted.shows, 1);
    EXPECT_THAT(lines,
                ElementsAre("Rating Interval: 5 - Current Count: 1 -- Cant Show.",
                            "Rating Interval: 5 - Current Count: 2 -- Cant Show.",
                            "Rating Interval: 5 - Current Count: 3 -- Cant Show.",
                            "Rating Interval: 5 - Current Count: 4 -- Cant Show.",
                            "Rating Interval: 5 - Current Count: 5 -- Cant Show. Not Highscore nor level complete!"));
}

TEST_F(RatingServiceTest, ADisabledServiceCountsNothingButForceShowStillAsksThePrompt) {
    OrbinFrameworkConfigData data;
    data.isAppRaterEnabled = false;
    RatingService& service = Load(data);
    // A number other than zero, so that both a count and a reset would show.
    Get<Preferences>().SetInt(RatingService::CheckCountKey, 7);
    EXPECT_FALSE(service.OnReadyToShowRating(true));
    EXPECT_FALSE(service.WillShowFirstRating());
    EXPECT_EQ(Preference(RatingService::CheckCountKey), 7);
    EXPECT_EQ(scripted.shows, 0);

    // The forced prompt ignores the enabled flag. It also leaves the show count at zero, so it
    // does not use up the first rating.
    service.ForceShow();
    EXPECT_EQ(scripted.forcedUrls.size(), 1u);
    EXPECT_EQ(Preference(RatingService::ShowCountKey), 0);
}

// With threshold 2 the announcement is false at counts 0 and 1 and true at 2. The happy occasion
// then makes the attempt, which ends the announcement for good, whatever the later counts are.
TEST_F(RatingServiceTest, TheFirstRatingIsAnnouncedOnceEnoughOccasionsAreCounted) {
    RatingService& service = Load(Rules(2, 5));
    EXPECT_FALSE(service.WillShowFirstRating());
    service.OnReadyToShowRating(false);
    EXPECT_FALSE(service.WillShowFirstRating());
    service.OnReadyToShowRating(false);
    EXPECT_TRUE(service.WillShowFirstRating());
    service.OnReadyToShowRating(true);
    EXPECT_FALSE(service.WillShowFirstRating()) << "It has been tried.";
}

TEST_F(RatingServiceTest, TheTestingAidShowsAnotherPageAndGivesTheOwnBackASecondLater) {
    RatingService& service = Load();
    Task<> testing = service.ForceShowTesting();
    // The other page is set and forced before the call returns, since no frame has run yet.
    EXPECT_THAT(scripted.forcedUrls, ElementsAre("store://1234567/com.quorvane.tuppence.preview"));
    // The two runs lie on either side of one second: at 0.9 s the other page is still set, at 1.1
    // s the own one is back and the task is done.
    RunSeconds(0.9);
    EXPECT_EQ(scripted.CurrentStoreUrl(), "store://1234567/com.quorvane.tuppence.preview");
    RunSeconds(0.2);
    EXPECT_TRUE(testing.IsDone());
    EXPECT_EQ(scripted.CurrentStoreUrl(), "store://1234567/com.quorvane.tuppence");
}

TEST_F(RatingServiceTest, WithTheDesktopPromptALaterHoldsTheNextAttemptBackUnderTheCooldown) {
    auto& prompt = Get<Platform::DesktopRatePrompt>();
    std::vector<Platform::RatePromptAnswer> answers;
    const Subscription listening =
        prompt.Answered().Subscribe([&](Platform::RatePromptAnswer answer) { answers.push_back(answer); });
    // Threshold 1 lets the first occasion try, and minimum 2 makes the second one after it the
    // next attempt.
    RatingService& service = Load(Rules(1, 2), &prompt);

    ASSERT_TRUE(service.OnReadyToShowRating(true));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Contains("Would you like to rate us?"));
    ASSERT_TRUE(Testing::Tap("Later"));
    EXPECT_THAT(answers, ElementsAre(Platform::RatePromptAnswer::Postpone));

    // This occasion counts 1 of 2 and does not reach the prompt.
    EXPECT_FALSE(service.OnReadyToShowRating(true));
    EXPECT_FALSE(service.OnReadyToShowRating(true)) << "Tried, but within 300 s of the Later.";
    // Zero tells an attempt from a wait: the second occasion did reach the minimum and reset the
    // count, and it was the prompt that refused because of its cooldown.
    EXPECT_EQ(Preference(RatingService::CheckCountKey), 0);
    EXPECT_THAT(lines, Contains(testing::EndsWith("Trying To Show Rating!")));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), IsEmpty());
}

TEST_F(RatingServiceTest, TheInstallerBindsOneServiceAsProviderAndAddOnStep) {
    Container container(&Engine().Services());
    // The settings and configs are bound before the container starts, so the service can be given
    // them.
    container.BindInstance(settings);
    container.BindInstance(configs);
    RatingInstaller::Install(container);
    container.Start();
    auto& service = container.Resolve<RatingService>();
    // Addresses are compared because all the interfaces must lead to one object. With two, the
    // load could run on one while callers ask another that never became ready.
    EXPECT_EQ(&container.Resolve<IRatingProvider>(), &service);
    EXPECT_EQ(&container.Resolve<IRatingServiceInitializer>(), &service);
    EXPECT_THAT(container.ResolveAll<IOrbinFrameworkAddonInitializable>(), ElementsAre(&service));
    container.Dispose();
}

} // namespace
} // namespace Quorvane::Framework
