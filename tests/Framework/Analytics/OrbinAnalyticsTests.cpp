// The analytics service over the desktop SDKs: what reaches which sink, in which form, and when.
#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/MainThread.h"
#include "Engine/Time/Time.h"
#include "Framework/Analytics/AnalyticsTest.h"
#include "Framework/Analytics/CrashReporterWrapper.h"
#include "Framework/Analytics/DayIndexTracker.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Providers/IIAPProvider.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <optional>

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// TrackEvent turns each value into a JSON text before the sinks get it: the number 3 becomes a 3
// in a string, and the text easy keeps its own quotes inside the string. The empty note is taken
// out instead of being sent as an empty field, so no sink shows it.
TEST_F(AnalyticsTest, AnEventReachesEverySinkWithJsonTextsAndWithoutItsEmptyParameters) {
    StartUp();
    Analytics().TrackEvent("level_up", {{"level", 3}, {"mode", std::string("easy")}, {"note", std::string()}});

    EXPECT_EQ(GameEvents().back(), R"({"call":"design","name":"level_up","fields":{"level":"3","mode":"\"easy\""}})");
    EXPECT_EQ(MobileEvents().back(),
              R"({"call":"event","name":"level_up","parameters":{"level":"3","mode":"\"easy\""}})");
    EXPECT_EQ(backend.calls.back(), R"(level_up {"level":"3","mode":"\"easy\""})");
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const std::string& line) {
                                        return line.find("Event parameters can not be null or empty!") !=
                                               std::string::npos;
                                    }),
              1);
}

// The byte ff never occurs in valid UTF-8, so it can't go into JSON as it is. It is swapped for
// U+FFFD, which is EF BF BD in UTF-8, and the rest of the link stays intact.
TEST_F(AnalyticsTest, ATextThatIsNoUtf8ReachesEverySinkWithItsBadBytesReplaced) {
    StartUp();
    // As a deep link hands on the link that the game was opened with.
    Analytics().TrackEvent("deep_link_activate", {{"dl_url", std::string("tuppence://x/\xff")}});

    EXPECT_EQ(GameEvents().back(), "{\"call\":\"design\",\"name\":\"deep_link_activate\","
                                   "\"fields\":{\"dl_url\":\"\\\"tuppence://x/\xEF\xBF\xBD\\\"\"}}");
    EXPECT_EQ(backend.calls.back(), "deep_link_activate {\"dl_url\":\"\\\"tuppence://x/\xEF\xBF\xBD\\\"\"}");
    EXPECT_EQ(TakeUnhandledErrors(), 0);
}

// TrackEvent works on the caller's own map. After the call level holds the text 3 instead of the
// number and note is gone, so code that uses the map again, say for a second event, starts from
// the converted values.
TEST_F(AnalyticsTest, TheCallersParametersAreLeftAsTheyWereSent) {
    StartUp();
    AnalyticsParameters parameters = {{"level", 3}, {"mode", std::string("easy")}, {"note", std::string()}};
    Analytics().TrackEvent("level_up", parameters);
    EXPECT_EQ(parameters, (AnalyticsParameters{{"level", std::string("3")}, {"mode", std::string("\"easy\"")}}));
}

// Each é takes two bytes in UTF-8, so the name is 60 letters but 120 bytes long. A limit counted
// in bytes, or a cut in the middle of a letter, would show here because the sinks are compared
// with the whole text.
TEST_F(AnalyticsTest, ALevelNamedInSixtyAccentedLettersReachesEverySinkWhole) {
    StartUp();
    std::string name;
    for (int i = 0; i < 60; ++i)
        name += "\u00e9";
    Analytics().TrackEvent("custom_level_start", {{"level_name", name}});
    const std::string sent = R"({"level_name":"\")" + name + R"(\""})";
    EXPECT_THAT(MobileEvents(),
                ElementsAre(R"({"call":"event","name":"custom_level_start","parameters":)" + sent + "}"));
    EXPECT_EQ(GameEvents().back(), R"({"call":"design","name":"custom_level_start","fields":)" + sent + "}");
    EXPECT_EQ(backend.calls.back(), "custom_level_start " + sent);
}

// Names, keys and texts may come from outside (a link, a damaged save, a store's answer).
TEST_F(AnalyticsTest, NoOperationThrowsOnATextThatIsNoUtf8AndEachStillReachesItsSinks) {
    StartUp();
    const std::string bad = "L\xff";
    const std::string replaced = "L\uFFFD";
    GameEvent level(1, bad);
    level.progression01 = bad;
    level.progression02 = bad + "|" + bad;
    level.progressionType = bad;
    level.eventParams = {{bad, 2}, {"mode", bad}};
    // The operations run in this order on one shared level, which the lambdas hold by reference:
    // the end at OnGamePlayed meets the start just before it. Keeping them in a list lets a
    // failure name its operation by index while the others still run.
    const std::vector<std::function<void()>> operations = {
        [&] { Analytics().TrackEvent(bad, {{bad, bad}}); },
        [&] { Analytics().TrackEvent(bad); },
        [&] { Analytics().TrackLogProgress(bad, 1); },
        [&] { Analytics().OnGameStarted(level); },
        [&] { Analytics().OnGamePlayed(level); },
        [&] { Analytics().SetUserProperty(bad, bad, false); },
        [&] { Analytics().SetUserProperties({{bad, bad}}, false); },
        [&] { Analytics().OnRewardedShown(ImpressionData{.mediationType = bad, .placement = bad}); },
        [&] { Analytics().SetCurrentScene(bad); },
        [&] { purchases.OnPurchaseComplete.Raise(PurchaseData{.currencyCode = bad, .price = 1, .name = bad}, false); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_NO_THROW(operations[i]()) << "operation " << i;
    EXPECT_EQ(TakeUnhandledErrors(), 0);

    const auto mentions = [&](std::string_view sdk, std::string_view call) {
        return std::ranges::count_if(Lines(sdk, {call}),
                                     [&](const std::string& line) { return line.find(replaced) != std::string::npos; });
    };
    EXPECT_EQ(mentions("game-analytics", "design"), 5) << "Two events, the log progress, a start and an end.";
    EXPECT_EQ(mentions("game-analytics", "progression"), 2);
    EXPECT_EQ(mentions("game-analytics", "ad"), 1);
    EXPECT_EQ(mentions("game-analytics", "business"), 1);
    EXPECT_EQ(mentions("mobile-analytics", "event"), 6) << "And the screen.";
    EXPECT_EQ(mentions("crash-reporter", "custom_key"), 3) << "The level id and the two user properties.";
}

TEST_F(AnalyticsTest, AnEventWithoutANameIsStillSent) {
    StartUp();
    Analytics().TrackEvent("");
    EXPECT_TRUE(WasLogged("Event name can not be null or empty!"));
    EXPECT_EQ(GameEvents().back(), R"({"call":"design","name":"","fields":null})");
    EXPECT_EQ(MobileEvents().back(), R"({"call":"event","name":""})");
    EXPECT_EQ(backend.calls.back(), "");
}

// Two calls come before the load, one between the load and the bootstrap, and one after both. The
// game sink keeps the early three and sends them in the order they were tracked; the mobile sink
// gets the last one and does not catch up on the rest.
TEST_F(AnalyticsTest, StartUpQueuesForTheGameSinkAndDropsForTheOthers) {
    Analytics().TrackEvent("start_loading_step", {{"step", std::string("halvex_init")}});
    Analytics().TrackLogProgress("force_update", 1);
    Load();
    Analytics().TrackEvent("during_load");
    Bootstrap();
    Analytics().TrackEvent("after_bootstrap");

    // Log progress does not take the JSON text path of TrackEvent: force_update stands without
    // inner quotes, and the status stays a number, given both as the value 1.0 and as
    // progress_status.
    EXPECT_THAT(GameEvents(),
                ElementsAre(R"({"call":"design","name":"start_loading_step","fields":{"step":"\"halvex_init\""}})",
                            R"({"call":"design","name":"log_progress","value":1.0,)"
                            R"("fields":{"progress_name":"force_update","progress_status":1}})",
                            R"({"call":"design","name":"during_load","fields":null})",
                            R"({"call":"design","name":"after_bootstrap","fields":null})"));
    // The queue is sent at initialization, after the settings and before anything else.
    EXPECT_THAT(Lines("game-analytics", {"initialize", "settings"}).size(), 3U);
    EXPECT_THAT(MobileEvents(), ElementsAre(R"({"call":"event","name":"after_bootstrap"})"));
    EXPECT_THAT(CrashKeys(), IsEmpty());
}

// A missing value is treated differently by the two calls. SetUserProperty sends it as the text
// null, whereas SetUserProperties leaves out an entry that has no value or no key, so of four
// entries two remain.
TEST_F(AnalyticsTest, UserPropertiesAreJsonTextsAndSkipWhatIsEmpty) {
    StartUp();
    const std::size_t before = backend.calls.size();
    Analytics().SetUserProperty("missing", std::monostate(), false);
    Analytics().SetUserProperties({{"level_no", 3}, {"", 1}, {"gone", std::monostate()}, {"name", std::string("x")}},
                                  false);

    EXPECT_THAT(Lines("mobile-analytics", {"user_property"}),
                ElementsAre(R"({"call":"user_property","name":"missing","value":"\"null\""})",
                            R"({"call":"user_property","name":"level_no","value":"3"})",
                            R"({"call":"user_property","name":"name","value":"\"x\""})"));
    EXPECT_THAT(CrashKeys(), ElementsAre(R"({"call":"custom_key","key":"missing","value":"\"null\""})",
                                         R"({"call":"custom_key","key":"level_no","value":"3"})",
                                         R"({"call":"custom_key","key":"name","value":"\"x\""})"));
    // The backend gets the batch as one call with one JSON object, while the mobile sink and the
    // crash reporter get a call for each remaining entry.
    EXPECT_THAT(std::vector(backend.calls.begin() + static_cast<std::ptrdiff_t>(before), backend.calls.end()),
                ElementsAre(R"(property missing="null")", R"(properties {"level_no":"3","name":"\"x\""})"));
}

// The bootstrap has not run at this point, yet the backend already takes properties. Each is
// written as its name and the JSON text of its value, so a number or a bool stands bare and a text
// is quoted.
TEST_F(AnalyticsTest, TheLoadSetsItsUserPropertiesForTheBackendAlone) {
    Load();
    EXPECT_THAT(backend.calls,
                testing::IsSupersetOf({"property is_new_user=1", "property dev_mode=false", R"(property idfa="null")",
                                       R"(property internet_status="ReachableViaLocalAreaNetwork")"}));
    EXPECT_THAT(MobileEvents(), IsEmpty());
    EXPECT_NE(Analytics().FirstOpenTime(), "0");
}

TEST_F(AnalyticsTest, ATextThatIsNoUtf8GoesOutWithReplacementCharacters) {
    OrbinFrameworkData::Save(); // Not a new user, whose first start would be stored anew.
    Get<Preferences>().SetString(DayIndexTracker::FirstOpenTimeKey, "1\xff\xfe"); // As a damaged save may hold it.
    Load();
    // Two bad bytes give two replacement characters, and the digit in front of them survives. The
    // stored value must be in place before Load, which reads it.
    EXPECT_THAT(backend.calls, Contains("property custom_first_open_time=\"1\uFFFD\uFFFD\""));
}

// The status sent during StartUp is the one line counted at first, since the next two events find
// it unchanged. Once the network is gone, tracking the third event leaves a second line.
TEST_F(AnalyticsTest, InternetStatusIsSetAgainOnlyWhenItChanges) {
    StartUp();
    const auto statuses = [&] {
        return std::ranges::count_if(
            backend.calls, [](const std::string& call) { return call.starts_with("property internet_status"); });
    };
    Analytics().TrackEvent("first");
    Analytics().TrackEvent("second");
    EXPECT_EQ(statuses(), 1);
    Get<Application>().SetNetworkReachable(false);
    Analytics().TrackEvent("third");
    EXPECT_EQ(statuses(), 2);
    EXPECT_EQ(backend.calls.at(backend.calls.size() - 2), R"(property internet_status="NotReachable")");
}

// The VIP flag is set before StartUp so that clearing it later is a real change from true to
// false, which is what sends sub_CancelPurchase. A restart that subscribed again without letting
// go of the first subscription would send it twice.
TEST_F(AnalyticsTest, ASubscriptionEventIsTrackedOnceAfterARestart) {
    OrbinFrameworkData::SetIsVip(true);
    StartUp();
    Finish(Analytics().RestartAsync());
    OrbinFrameworkData::SetIsVip(false);
    EXPECT_EQ(std::ranges::count(MobileEvents(), std::string(R"({"call":"event","name":"sub_CancelPurchase"})")), 1);
    Analytics().Dispose();
    OrbinFrameworkData::SetIsVip(true);
    OrbinFrameworkData::SetIsVip(false);
    EXPECT_EQ(std::ranges::count(MobileEvents(), std::string(R"({"call":"event","name":"sub_CancelPurchase"})")), 1);
}

// The first start counts as day 0, so both rows for day 0 are due and the row for day 1 is not.
// Each due row sends an event of its own, even though the two share the name reach_day_0.
TEST_F(AnalyticsTest, ReachDayEventsGoOncePerRowAndOnlyToTheGameSinkAtStartUp) {
    settings->reachDayEvents = {{0, {"a", "first"}}, {0, {"b", "second"}}, {1, {"c", "next"}}};
    Load();
    Bootstrap();
    EXPECT_THAT(GameEvents(), ElementsAre(R"({"call":"design","name":"reach_day_0","fields":null})",
                                          R"({"call":"design","name":"reach_day_0","fields":null})"));
    // The mark of a sent row lies in the preferences under the day index, a dash and the row's
    // second text. The restart sends nothing for a row that has gone out, which keeps the total at
    // two.
    EXPECT_TRUE(Get<Preferences>().HasKey("0-first"));
    Finish(Analytics().RestartAsync());
    EXPECT_EQ(GameEvents().size(), 2U);
}

TEST_F(AnalyticsTest, TheDayIndexCountsWholeDaysSinceTheFirstStart) {
    const auto secondsAgo = [&](std::chrono::seconds ago) {
        const auto now = std::chrono::floor<std::chrono::seconds>(Get<Time>().UtcNow().time_since_epoch());
        return std::to_string((now - ago).count());
    };
    settings->reachDayEvents = {{1, {"", "one"}}, {2, {"", "two"}}};
    // 2 days and 23 hours count as 2, because an unfinished day is dropped, and the row for day 1
    // is not made up for. Exactly 3 days give 3, for which there is no row. A text that holds no
    // number makes no row due and must not throw.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {secondsAgo(std::chrono::hours(2 * 24 + 23)), {2}},
        {secondsAgo(std::chrono::hours(3 * 24)), {}},
        {"not a number", {}},
        {"", {}},
    };
    for (const auto& [stored, days] : cases) {
        Get<Preferences>().DeleteAll();
        Get<Preferences>().SetString(DayIndexTracker::FirstOpenTimeKey, stored);
        std::vector<int> due;
        for (const ReachDayEvent& row : _container->Resolve<DayIndexTracker>().Initialize())
            due.push_back(row.dayIndex);
        EXPECT_EQ(due, days) << stored;
    }
}

// Level 2 is started twice, which opens two timers. The first has seen 60 frames before the second
// start; then 60 frames pass while paused and 30 after that. At 60 frames a second the later timer
// holds 30 / 60 = 0.5 seconds. Closing the earlier one would give 1.5, and so would counting the
// pause.
TEST_F(AnalyticsTest, LevelTimersCountPlayTimeAndCloseTheLatestOfTheirLevel) {
    settings->reachLevelEvents = {{2, {"", "two"}}};
    StartUp();
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            Analytics().Tick();
        }
    };
    GameEvent first(2, "L2");
    first.progression01 = "level";
    first.progression02 = "L2";
    Analytics().OnGameStarted(first);
    play(60);
    GameEvent again = first;
    Analytics().OnGameStarted(again);
    Analytics().OnApplicationPaused(true);
    play(60);
    Analytics().OnApplicationPaused(false);
    play(30);

    GameEvent end = first;
    Analytics().OnGamePlayed(end);
    EXPECT_NEAR(end.duration, 0.5, 0.02);
    Analytics().OnGamePlayed(end);
    EXPECT_NEAR(end.duration, 0.5, 0.02) << "A duration of its own is kept.";
    GameEvent other(9, "L9");
    other.progression01 = "level";
    other.progression02 = "L9";
    // L9 was never started, so there is no timer to close and the duration stays 0; the timers of
    // level 2 are not used for it.
    Analytics().OnGamePlayed(other);
    EXPECT_EQ(other.duration, 0);

    // There were two starts and two ends of level 2 but two events, so one kind of call sends it
    // and the other does not. Unlike the events for days, it is sent again on repetition.
    EXPECT_EQ(
        std::ranges::count(GameEvents(), std::string(R"({"call":"design","name":"reach_level_2","fields":null})")), 2);
    EXPECT_THAT(Lines("game-analytics", {"progression"}).front(),
                R"({"call":"progression","status":"Start","parts":["L2"],"fields":null})");
    EXPECT_THAT(CrashKeys(), testing::IsSupersetOf({R"({"call":"custom_key","key":"levelId","value":"L2"})",
                                                    R"({"call":"custom_key","key":"levelNumber","value":"2"})"}));
}

// Shown and clicked ads go to the game sink as ad calls, while a mediation impression becomes a
// design event and also raises OnImpressionTracked. The listener counts one call, so the two ad
// hooks before it raise nothing.
TEST_F(AnalyticsTest, AdHooksAndImpressionsHaveTheirEvents) {
    StartUp();
    int raised = 0;
    const Subscription listening = Analytics().OnImpressionTracked.Subscribe([&](const ImpressionData& impression) {
        EXPECT_EQ(impression.adType, "REWARDED");
        ++raised;
    });
    Analytics().OnAppOpenShown({.mediationType = "max", .placement = "cold_start"});
    Analytics().OnBannerClick({.mediationType = "max", .placement = "default_banner"});
    // The caller's country is added behind the hook's own fields, and 0.25 becomes a text like
    // other numbers on the event path. The unit and the argument p do not show up in these fields.
    Analytics().OnMediationImpressionTracked(0.25, "net", "unit", "REWARDED", "p", "revive",
                                             {{"country", std::string("de")}});
    // The hook makes a placement parameter from its first argument, so a second placement among
    // the extras is a clash. It is answered with an error, not by letting one of the two win.
    EXPECT_THROW(Analytics().OnRewardedShown("revive", {{"placement", std::string("again")}}), ArgumentError);

    EXPECT_THAT(
        GameEvents(),
        testing::IsSupersetOf(
            {R"({"call":"ad","action":"Show","type":"Undefined","network":"max","placement":"cold_start","fields":null})",
             R"({"call":"ad","action":"Clicked","type":"Banner","network":"max","placement":"default_banner","fields":null})",
             R"({"call":"design","name":"custom_ad_impression","fields":{"ad_type":"\"REWARDED\"","revenue":"0.25",)"
             R"("networkName":"\"net\"","placement":"\"revive\"","country":"\"de\""}})"}));
    EXPECT_EQ(raised, 1);
}

TEST_F(AnalyticsTest, ClicksScreensCrossPromotionAndConsentReachTheirSinks) {
    StartUp();
    Analytics().OnInterstitialClicked({.mediationType = "max", .placement = "level_end"});
    Analytics().OnRewardedClicked({.mediationType = "max", .placement = "revive"});
    Analytics().OnAppOpenClicked({.mediationType = "max", .placement = "cold_start"});
    Analytics().OnPortfolioShown("settings");
    Analytics().SetCurrentScene("GameScene");
    Analytics().SetConsent(false);

    EXPECT_THAT(
        GameEvents(),
        testing::IsSupersetOf(
            {R"({"call":"ad","action":"Clicked","type":"Interstitial","network":"max","placement":"level_end","fields":null})",
             R"({"call":"ad","action":"Clicked","type":"RewardedVideo","network":"max","placement":"revive","fields":null})",
             R"({"call":"ad","action":"Clicked","type":"Undefined","network":"max","placement":"cold_start","fields":null})",
             R"({"call":"design","name":"portfolio_trigger","fields":{"placement":"\"settings\""}})"}));
    EXPECT_THAT(
        MobileEvents(),
        testing::IsSupersetOf({R"({"call":"event","name":"screen_view","parameters":{"screen_name":"GameScene"}})"}));
    EXPECT_THAT(std::vector(backend.calls.end() - 2, backend.calls.end()),
                ElementsAre(R"(portfolio_trigger {"placement":"\"settings\""})",
                            R"(screen_changed {"screen_name":"GameScene"})"))
        << "The screen skips the JSON texts of the event path.";

    // Without consent the game sink sends nothing more and stops its own reports, and the mobile sink stops collecting.
    const std::size_t sent = GameEvents().size();
    Analytics().TrackEvent("after_refusal");
    EXPECT_EQ(GameEvents().size(), sent);
    const std::vector<std::string> settings = Lines("game-analytics", {"settings"});
    ASSERT_FALSE(settings.empty());
    EXPECT_THAT(settings.back(), testing::HasSubstr(R"("sendsFrameRateAverage":false,"sendsLowFrameRates":false)"));
    EXPECT_THAT(Lines("mobile-analytics", {"collection"}), ElementsAre(R"({"call":"collection","enabled":false})"));
}

// The price is multiplied by the store cut and by 100. With a cut of 0.85, 0.99 gives 84.15 and is
// sent as 84, and 19.99 gives 1699.15 and is sent as 1699. An empty product name goes out as the
// text null.
TEST_F(AnalyticsTest, ASucceededPurchaseReachesTheGameSdkOnceAsTheStoresShareInCents) {
    StartUp();
    Finish(Analytics().RestartAsync());
    const auto bought = [&](double price, std::string name, OrbinPurchaseStatus status) {
        purchases.OnPurchaseComplete.Raise(
            PurchaseData{.status = status, .currencyCode = "EUR", .price = price, .name = std::move(name)}, false);
    };
    bought(0.99, "no_ads", OrbinPurchaseStatus::Succeeded);
    bought(19.99, "", OrbinPurchaseStatus::Succeeded);
    bought(4.99, "coins", OrbinPurchaseStatus::Failed);
    const std::vector<std::string> business = Lines("game-analytics", {"business"});
    ASSERT_EQ(business.size(), 2) << "Once each, after a restart, and a failed one not at all.";
    EXPECT_THAT(business[0], ::testing::HasSubstr(R"("amount":84)"));
    EXPECT_THAT(business[0], ::testing::HasSubstr(R"("itemId":"no_ads")"));
    EXPECT_THAT(business[1], ::testing::HasSubstr(R"("amount":1699)"));
    EXPECT_THAT(business[1], ::testing::HasSubstr(R"("itemId":"null")"));
    EXPECT_TRUE(MobileEvents().empty() ||
                std::ranges::none_of(MobileEvents(),
                                     [](const std::string& line) { return line.find("no_ads") != std::string::npos; }))
        << "No other sink hears of it.";
}

// Converting a double to int is undefined outside the range of int, so the product is held at the
// limits: 3e7 at a cut of 1 is 3e9 cents, above 2147483647, and is sent as that limit. NaN and
// infinity have no usable amount, and the purchase is left out. A huge price with a cut of 0 is
// still finite and gives 0.
TEST_F(AnalyticsTest, APurchasesAmountSaturatesAndANonFiniteOneIsNotSent) {
    StartUp();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double price;
        float storeCut;
        std::optional<int> amount;
    };
    const std::vector<Case> cases = {
        {1.99, 0.7f, 139},
        {1e300, 0.85f, INT32_MAX},
        {-1e300, 0.85f, INT32_MIN},
        {0.99, 1e30f, INT32_MAX},
        {1e300, 0, 0},
        {3e7, 1, INT32_MAX},
        {Infinity, 0.85f, std::nullopt},
        {NaN, 0.85f, std::nullopt},
        {0.99, static_cast<float>(Infinity), std::nullopt},
        {0.99, static_cast<float>(NaN), std::nullopt},
    };
    for (const Case& tried : cases) {
        OrbinFrameworkConfigData data;
        data.storeCut = tried.storeCut;
        // The cut is looked up for each purchase, so new data counts from the next one without a
        // restart.
        configs->SetData(data);
        const std::size_t before = Lines("game-analytics", {"business"}).size();
        purchases.OnPurchaseComplete.Raise(PurchaseData{.currencyCode = "EUR", .price = tried.price, .name = "x"},
                                           false);
        const std::vector<std::string> business = Lines("game-analytics", {"business"});
        if (!tried.amount) {
            EXPECT_EQ(business.size(), before) << tried.price << " " << tried.storeCut;
            continue;
        }
        ASSERT_EQ(business.size(), before + 1) << tried.price << " " << tried.storeCut;
        EXPECT_EQ(ParseJson(business.back()).at("amount").get<int>(), *tried.amount)
            << tried.price << " " << tried.storeCut;
    }
    EXPECT_TRUE(WasLogged("The purchase of x has no finite price or store cut, and is not tracked"));
}

/// A device that has an advertising identifier.
class KnownAdvertisingId final : public AdvertisingIdSource {
public:
    explicit KnownAdvertisingId(MainThread mainThread) : _mainThread(std::move(mainThread)) {}
    void Request(Answer answer) override {
        // The answer is posted to the main thread, not given inside Request, so it arrives once a
        // frame has run.
        _mainThread.Post([answer = std::move(answer)] { answer("ad-id-7"); });
    }

private:
    MainThread _mainThread;
};

// The load asks before the bootstrap has switched the crash reporter on, so only a later load gets an answer through.
TEST_F(AnalyticsTest, TheAdvertisingIdBecomesTheCrashReportersUserIdWhereTheDeviceHasOne) {
    const auto userIds = [&] {
        RunFrames(1);
        return Lines("crash-reporter", {"user_id"});
    };
    StartUp();
    Finish(Analytics().RestartAsync());
    EXPECT_THAT(userIds(), IsEmpty()) << "The desktop has none.";

    Get<Application>().SetAdvertisingIdSource(std::make_unique<KnownAdvertisingId>(Get<MainThread>()));
    Finish(Analytics().RestartAsync());
    EXPECT_THAT(userIds(), ElementsAre(R"({"call":"user_id","id":"ad-id-7"})"));
    // The frame inside userIds would give a request time to be answered; the count staying at 1
    // shows that there was none.
    CrashReporterWrapper::InitKeys(false);
    EXPECT_EQ(userIds().size(), 1U) << "Without consent nothing is asked.";
}

} // namespace
} // namespace Quorvane::Framework::Testing
