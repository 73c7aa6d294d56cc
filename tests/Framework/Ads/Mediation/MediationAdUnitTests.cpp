/*
 * Runs the full-screen and banner ads of the mediation adapter, and the preloader behind them,
 * against an ad SDK whose loads and displays are scripted per ad unit. A test usually scripts a
 * unit, gets the adapter from Make or StartLoaded, starts a show as a task, lets time pass, closes
 * the ad and takes the task's result with Finish. The order matters: a script set after
 * StartLoaded leaves the ad that is already loaded in place and governs what follows. Results are
 * read from the ads' events, the analytics calls, the SDK's state and the log. Many waits sit just
 * before or after a limit, such as the one-second preload delay or the three seconds of show
 * attempts.
 */
#include "MediationTest.h"

namespace Quorvane::Framework::Testing {
namespace {

using Platform::AdErrorCode;
using Platform::AdKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MediationAdUnitTest = MediationTest;

TEST_F(MediationAdUnitTest, AFailingLoadIsRetriedEverySecondUntilAnAdIsReady) {
    // The first fetch comes a second after the ad is made, so loads fail at about 1, 2 and 3 s and
    // the fourth, at 4 s, succeeds. The checks at 3.5 and 4.5 s lie on either side of it.
    sdk.Script("inter", {.failingLoads = 3, .loadError = AdErrorCode::NoFill});
    std::vector<std::string> failures;
    std::vector<bool> availability;
    MediationFullScreenAd& interstitial = Make().Interstitial();
    const Subscription failing =
        interstitial.OnAdFailed.Subscribe([&](const std::string& error) { failures.push_back(error); });
    const Subscription available =
        interstitial.OnAvailabilityChanged.Subscribe([&](bool loaded) { availability.push_back(loaded); });
    RunSeconds(3.5);
    EXPECT_THAT(failures, SizeIs(3));
    EXPECT_EQ(failures.front(), "Mediation.InterstitialAd failed to load. ErrorCode: NoFill");
    EXPECT_FALSE(interstitial.IsLoaded());
    RunSeconds(1);
    EXPECT_TRUE(interstitial.IsLoaded());
    EXPECT_THAT(availability, ElementsAre(true));
    RunSeconds(5);
    EXPECT_THAT(failures, SizeIs(3)) << "a loaded ad is not fetched again";
}

TEST_F(MediationAdUnitTest, AFetchOfAReadyAdKeepsItAndIsAnsweredWithIt) {
    MediationFullScreenAd& interstitial = StartLoaded().Interstitial();
    // Set once the first ad is in, so a real new load would take 1.5 s. An answer within two
    // frames can then only be the ad that was already there.
    sdk.Script("inter", {.loadSeconds = 1.5});
    std::vector<bool> availability;
    const Subscription available =
        interstitial.OnAvailabilityChanged.Subscribe([&](bool loaded) { availability.push_back(loaded); });
    ASSERT_TRUE(interstitial.IsLoaded());
    const int loads = sdk.Loads(AdKind::Interstitial, "inter");
    interstitial.Fetch();
    // Fetch clears the flag at once, even though the SDK still holds a ready ad, and the SDK's
    // answer sets it again.
    EXPECT_THAT(availability, ElementsAre(false));
    EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), Platform::AdUnitState::Ready);
    RunFrames(2);
    EXPECT_THAT(availability, ElementsAre(false, true));
    EXPECT_TRUE(interstitial.IsLoaded());
    EXPECT_EQ(sdk.Loads(AdKind::Interstitial, "inter"), loads);
}

TEST_F(MediationAdUnitTest, AClosedAdLeavesTheAdThatLoadedDuringItsShowReady) {
    MediationFullScreenAd& rewarded = StartLoaded().Rewarded();
    std::vector<bool> availability;
    const Subscription available =
        adapter->OnRewardedAvailabilityChanged.Subscribe([&](bool loaded) { availability.push_back(loaded); });
    // Counted after the start, so that the difference below leaves out the loads that came before
    // the show.
    const int loads = sdk.Loads(AdKind::Rewarded, "reward");
    Task<bool> shown = rewarded.Show("revive", {});
    // Just past the countdown, so the reward is earned and the show ends with true.
    RunSeconds(Platform::DesktopAdMediationSdk::CountdownSeconds + 0.1);
    Close();
    EXPECT_TRUE(rewarded.IsLoaded()) << "the close's load finds the next ad ready and keeps it";
    EXPECT_TRUE(Finish(std::move(shown)));
    RunSeconds(3);
    EXPECT_TRUE(rewarded.IsLoaded());
    EXPECT_EQ(sdk.Loads(AdKind::Rewarded, "reward") - loads, 1) << "the next ad, asked for a second after the display";
    // The show uses its ad up and the next one loads during the show. The close fetches twice, at once and through
    // the preloader a second later; each fetch clears the flag and the SDK answers it with the ready ad a frame later.
    EXPECT_THAT(availability, ElementsAre(false, true, false, true, false, true));
}

TEST_F(MediationAdUnitTest, APreloadAskedForWhileOneRunsFollowsIt) {
    int fetches = 0;
    // The preloader is tested alone, with a counter in place of a load. It fetches a second after
    // Trigger and counts as running until OnLoaded is called.
    AdPreloader preloader("FetchTest", [&fetches] { ++fetches; });
    preloader.Trigger();
    RunSeconds(1.1);
    ASSERT_EQ(fetches, 1);
    // The first fetch is still unanswered, so this request is only remembered. OnLoaded then
    // starts it, and its fetch follows a second later.
    preloader.Trigger();
    preloader.OnLoaded();
    RunSeconds(1.1);
    EXPECT_EQ(fetches, 2);
    preloader.OnLoaded();
    RunSeconds(2);
    EXPECT_EQ(fetches, 2) << "one more, and only one";
}

TEST_F(MediationAdUnitTest, AnEmptyAdUnitIsNeverLoaded) {
    // The settings must be filled before StartLoaded builds the adapter, which takes its ad units
    // from them.
    PopulateFromJsonText(settings, R"({"maxSdkAdUnits": {"RewardedVideoAdUnit": {"android": ""}}})");
    MediationFullScreenAd& rewarded = StartLoaded().Rewarded();
    EXPECT_FALSE(rewarded.IsLoaded());
    EXPECT_TRUE(OrbinLogged("AdUnit is null or empty. Cannot load RewardedAd."));
}

TEST_F(MediationAdUnitTest, AShownAdCompletesWhenItClosesAndTheNextOneLoads) {
    struct Case {
        AdKind kind;
        std::string placement;
        std::string shownCall;
    };
    StartLoaded();
    for (const Case& c : {Case{AdKind::Interstitial, "game_paused_interstitial", "interstitial shown"},
                          Case{AdKind::AppOpen, "cold_start_app_open", "app-open shown"}}) {
        MediationFullScreenAd& ad = c.kind == AdKind::Interstitial ? adapter->Interstitial() : adapter->AppOpen();
        std::vector<bool> shownEvents;
        const Subscription listening = ad.OnShown.Subscribe([&](bool shown) { shownEvents.push_back(shown); });
        // The placement is lowered and gets the kind's suffix, so "Game_Paused" is reported as
        // "game_paused_interstitial" and "Cold_Start" as "cold_start_app_open".
        Task<bool> shown = ad.Show(c.kind == AdKind::Interstitial ? "Game_Paused" : "Cold_Start", {});
        EXPECT_TRUE(ad.IsShowRunning());
        RunSeconds(1);
        EXPECT_THAT(analytics.Calls(c.shownCall), ElementsAre(c.shownCall + " " + c.placement));
        // A shown ad does not complete its show; the task stays open until the ad is closed.
        EXPECT_FALSE(shown.IsDone());
        Close();
        EXPECT_TRUE(Finish(std::move(shown)));
        EXPECT_FALSE(ad.IsShowRunning());
        EXPECT_THAT(shownEvents, ElementsAre(true, false));
        EXPECT_EQ(OrbinLogged(" - AdUnit: " + ad.AdUnit() + " - Placement: " + c.placement + " - Show"), 1);
        // Leaves time for the preload delay and the load that follow the close.
        RunSeconds(2);
        EXPECT_TRUE(ad.IsLoaded());
    }
}

TEST_F(MediationAdUnitTest, APlacementIsLoweredInAnyScript) {
    StartLoaded();
    // The first letter takes two bytes in UTF-8, so lowering only the ASCII letters would leave it
    // as it is.
    Task<bool> shown = adapter->Interstitial().Show("Écran_Pause", {});
    RunSeconds(1);
    EXPECT_THAT(analytics.Calls("interstitial shown"), ElementsAre("interstitial shown écran_pause_interstitial"));
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
}

TEST_F(MediationAdUnitTest, AClickOnAShownAdIsReportedOnceForItsKindAndPlacement) {
    StartLoaded();
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
        const std::string word = kind == AdKind::Interstitial ? "interstitial"
                                 : kind == AdKind::Rewarded   ? "rewarded"
                                                              : "app-open";
        SCOPED_TRACE(word);
        MediationFullScreenAd& ad = kind == AdKind::Interstitial ? adapter->Interstitial()
                                    : kind == AdKind::Rewarded   ? adapter->Rewarded()
                                                                 : adapter->AppOpen();
        Task<bool> shown = ad.Show("Level_End", {});
        RunSeconds(1);
        ASSERT_TRUE(Tap("TestAdCreative"));
        RunFrames();
        const std::vector<std::string> shows = analytics.Calls(word + " shown");
        ASSERT_THAT(shows, SizeIs(1));
        // The expected click is built from the reported show: what follows "interstitial shown" is
        // appended to "interstitial clicked". Both must name the same placement, and a second
        // report would break the match.
        EXPECT_THAT(analytics.Calls(word + " clicked"),
                    ElementsAre(word + " clicked" + shows[0].substr((word + " shown").size())));
        // Lets the rewarded ad's countdown run before the close. The results of the shows do not
        // matter here, so Finish only waits for them.
        RunSeconds(Platform::DesktopAdMediationSdk::CountdownSeconds);
        Close();
        Finish(std::move(shown));
        RunSeconds(2);
    }
}

TEST_F(MediationAdUnitTest, AShowWithoutAReadyAdEndsWithFalseAfterThreeAttempts) {
    for (const char* unit : {"inter", "open", "reward"})
        sdk.Script(unit, {.failingLoads = -1});
    MediationAdapter& started = StartLoaded();
    for (MediationFullScreenAd* ad : {&started.Interstitial(), &started.AppOpen(), &started.Rewarded()}) {
        Task<bool> shown = ad->Show("somewhere", {});
        // The attempts come at 0, 1 and 3 s, and the show gives up with the third. The checks at
        // 2.9 and 3.1 s enclose that moment.
        RunSeconds(2.9);
        EXPECT_FALSE(shown.IsDone()) << ad->AdUnit();
        RunSeconds(0.2);
        ASSERT_TRUE(shown.IsDone()) << ad->AdUnit();
        EXPECT_FALSE(shown.Result());
        EXPECT_FALSE(ad->IsShowRunning()) << "so that the loading screen cannot hang on it";
    }
    EXPECT_TRUE(OrbinLogged("Exceeded maximum retry attempts for ShowInterstitialAd."));
    EXPECT_TRUE(OrbinLogged("Exceeded maximum retry attempts for ShowAppOpenAd."));
    EXPECT_TRUE(OrbinLogged("Exceeded maximum retry attempts for ShowRewardedAd."));
}

TEST_F(MediationAdUnitTest, AFailedDisplayIsRetriedWithTheNextAd) {
    // The display at 0 s fails and uses up the ad. The next one has loaded by the second attempt
    // at 1 s, which lies between the checks at 0.9 and 1.2 s.
    sdk.Script("inter", {.failingDisplays = 1});
    MediationFullScreenAd& interstitial = StartLoaded().Interstitial();
    Task<bool> shown = interstitial.Show("pause", {});
    RunSeconds(0.9);
    EXPECT_THAT(analytics.Calls("interstitial shown"), IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(analytics.Calls("interstitial shown"), SizeIs(1));
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
}

TEST_F(MediationAdUnitTest, AFailedDisplayIsRetriedWithTheNextAdThatLoadsSlowly) {
    MediationAdapter& started = StartLoaded();
    for (MediationFullScreenAd* ad : {&started.Interstitial(), &started.Rewarded(), &started.AppOpen()}) {
        SCOPED_TRACE(ad->AdUnit());
        // The ad that is already loaded fails to display at 0 s, and its successor needs 1.5 s.
        // The attempt at 1 s therefore finds nothing and the one at 3 s, the last, shows it.
        sdk.Script(ad->AdUnit(), {.loadSeconds = 1.5, .failingDisplays = 1});
        std::vector<bool> shownEvents;
        const Subscription listening = ad->OnShown.Subscribe([&](bool shown) { shownEvents.push_back(shown); });
        Task<bool> shown = ad->Show("revive", {});
        RunSeconds(3.5); // Attempts at 0, 1 and 3 s; the next ad is ready from 1.5 s on.
        // The failed display must not be announced: one true for the three attempts.
        EXPECT_THAT(shownEvents, ElementsAre(true));
        RunSeconds(Platform::DesktopAdMediationSdk::CountdownSeconds);
        Close();
        EXPECT_TRUE(Finish(std::move(shown)));
        RunSeconds(2);
    }
    // Checked after the loop, so it covers all three kinds.
    EXPECT_FALSE(OrbinLogged("Exceeded maximum retry attempts"));
}

TEST_F(MediationAdUnitTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    MediationFullScreenAd& rewarded = StartLoaded().Rewarded();
    for (const double watched : {1.0, Platform::DesktopAdMediationSdk::CountdownSeconds + 0.1}) {
        Task<bool> shown = rewarded.Show("Revive-Reward", {});
        RunSeconds(watched);
        Close();
        // The expected result follows from the SDK's own countdown, so the first case is closed
        // early and the second 0.1 s after the end.
        const bool paid = watched > Platform::DesktopAdMediationSdk::CountdownSeconds;
        EXPECT_EQ(Finish(std::move(shown)), paid) << watched;
        RunSeconds(2);
    }
    // Two shows but one completion: the ad closed early is not reported as complete. The hyphen in
    // the placement is kept; only the case changes and the suffix is added.
    EXPECT_THAT(analytics.Calls("rewarded complete"), ElementsAre("rewarded complete revive-reward_rewarded"));
}

TEST_F(MediationAdUnitTest, ARewardedAdThatTheSdkDisplaysLateIsWatchedAndPays) {
    MediationFullScreenAd& rewarded = StartLoaded().Rewarded();
    // The display comes at 4 s, after the three seconds in which a show is attempted, so the
    // time-out is reported first, with the placement as it was passed and without a suffix.
    sdk.Script("reward", {.displaySeconds = 4});
    Task<bool> shown = rewarded.Show("revive", {});
    RunSeconds(3.1);
    EXPECT_THAT(analytics.Calls("RewardedShowTimeout"),
                ElementsAre(R"(RewardedShowTimeout {"AdUnit":"reward","Placement":"revive"})"));
    RunSeconds(1);
    EXPECT_THAT(analytics.Calls("rewarded shown"), SizeIs(1));
    // Long past the countdown with the ad still open, which shows that neither the earlier
    // time-out nor the earned reward ends the show.
    RunSeconds(Platform::DesktopAdMediationSdk::CountdownSeconds + 1);
    EXPECT_TRUE(rewarded.IsShowRunning()) << "the attempts ended with the display; the show waits for the close";
    EXPECT_FALSE(shown.IsDone());
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
    EXPECT_THAT(analytics.Calls("RewardedShowTimeout"), SizeIs(1));
    EXPECT_FALSE(OrbinLogged("Exceeded maximum retry attempts for ShowRewardedAd."));
}

TEST_F(MediationAdUnitTest, ADisposedAdStopsLoading) {
    sdk.Script("inter", {.failingLoads = -1});
    int loads = 0;
    const Subscription failing =
        sdk.Events(AdKind::Interstitial).loadFailed.Subscribe([&](const std::string&, const Platform::AdError&) {
            ++loads;
        });
    MediationFullScreenAd& interstitial = Make().Interstitial();
    RunSeconds(2.5);
    // The loads at 1 and 2 s have failed and the next retry is pending. Dispose has to stop that
    // retry, and the explicit TriggerPreload after it must do nothing either.
    EXPECT_EQ(loads, 2);
    interstitial.Dispose();
    interstitial.TriggerPreload();
    RunSeconds(3);
    EXPECT_EQ(loads, 2);
}

TEST_F(MediationAdUnitTest, ABannerThatFailsToRefreshKeepsItsAdAndItsRoom) {
    std::vector<std::string> failures;
    MediationBannerAd& banner = Make().Banner();
    const Subscription failing =
        banner.OnAdFailed.Subscribe([&](const std::string& error) { failures.push_back(error); });
    banner.InitializeAd();
    banner.Show();
    RunFrames(2);
    ASSERT_TRUE(banner.IsLoaded());
    // Scripted after the banner has loaded, so that the failure hits its refresh and not its first
    // load.
    sdk.Script("banner", {.failingLoads = 1});
    RunSeconds(Platform::DesktopAdMediationSdk::BannerRefreshSeconds + 0.5);
    EXPECT_EQ(sdk.State(AdKind::Banner, "banner"), Platform::AdUnitState::Showing) << "the SDK still draws it";
    EXPECT_TRUE(banner.IsLoaded());
    // The failed refresh is not passed on as a failed ad, since the old one is still on screen.
    EXPECT_THAT(failures, IsEmpty());
    RunSeconds(2);
    EXPECT_EQ(sdk.State(AdKind::Banner, "banner"), Platform::AdUnitState::Showing) << "and it is not made again";
}

TEST_F(MediationAdUnitTest, ABannerReportsItsHeightAndItsShowOnlyWhileShown) {
    // The safe area begins at 30, which is the difference between the two heights reported below:
    // a banner of 50 would give 50 and 80.
    Get<Screen>().SetSafeArea({0, 30, 360, 600});
    // The first creation, at about 1 s, fails and the second, at about 2 s, succeeds, so the
    // checks at 1.1 and 2.2 s see one of each.
    sdk.Script("banner", {.failingLoads = 1});
    std::vector<std::string> failures;
    std::vector<std::pair<float, float>> heights;
    MediationBannerAd& banner = Make().Banner();
    const Subscription failing =
        banner.OnAdFailed.Subscribe([&](const std::string& error) { failures.push_back(error); });
    const Subscription shown =
        banner.OnAdShown.Subscribe([&](float height, float safeHeight) { heights.emplace_back(height, safeHeight); });
    RunSeconds(1.1); // The banner that shows by itself is created a second after it is made.
    EXPECT_THAT(failures, ElementsAre("banner"));
    EXPECT_TRUE(OrbinLogged("BannerAd - Mediation: Mediation - AdUnit: banner - OnAdFailedCallback, error: banner"));
    EXPECT_FALSE(banner.IsLoaded());
    RunSeconds(1.1);
    ASSERT_TRUE(banner.IsLoaded()) << "created again a second later";
    const float height = sdk.AdaptiveBannerHeight(-1) * sdk.ScreenDensity();
    EXPECT_THAT(heights, ElementsAre(std::pair{height, height + 30}));
    // The banner has loaded, but Show has not been called yet, so a refresh is reported and no
    // show.
    EXPECT_THAT(analytics.Calls("banner"), ElementsAre("banner refresh"));

    banner.Show();
    EXPECT_TRUE(banner.IsShowing());
    banner.InitializeAd();
    RunFrames(2);
    // The placement is the default one, as Show was called without a name.
    EXPECT_THAT(analytics.Calls("banner shown"), ElementsAre("banner shown default_banner"));
    banner.Destroy();
    // Destroy clears both flags at once, without waiting for a frame.
    EXPECT_FALSE(banner.IsShowing() || banner.IsLoaded());
}

} // namespace
} // namespace Quorvane::Framework::Testing
