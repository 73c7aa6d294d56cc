/*
 * Exercises MediationAdapter against the desktop SDK on the stepped clock. A test builds the
 * adapter through the fixture, runs time until its ads have loaded, and shows an ad, whose Show
 * returns a task that finishes after the ad is closed. What happened is then read from three
 * recorders: the host's counters, the calls noted by the fake analytics, and the framework's log
 * lines. These recorders belong to the fixture and not to the adapter, so their contents carry
 * over when a test replaces the adapter.
 */
#include "Framework/Common/OrbinFrameworkData.h"
#include "MediationTest.h"

namespace Quorvane::Framework::Testing {
namespace {

using Platform::ConsentDialogState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MediationAdapterTest = MediationTest;

TEST_F(MediationAdapterTest, StartsTheSdkAndIsReadyOnceItHasAnsweredAndItsOwnerHasHeardOfIt) {
    struct Case {
        ConsentDialogState dialog;
        bool shouldShowConsent;
    };
    // Kept outside the loop because the host's counter runs on through all cases: each turn starts
    // out expecting the total of the turns before it.
    int initializations = 0;
    for (const Case& c : {Case{ConsentDialogState::Applies, true}, Case{ConsentDialogState::DoesNotApply, false},
                          Case{ConsentDialogState::Unknown, false}}) {
        // The answer has to be scripted before the load asks for it. With 1 as the delay, the load
        // is still pending 0.9 seconds in, and the host has not been told.
        sdk.ScriptInitialization(c.dialog, 1);
        Task<> loading = Make().LoadInitAsync();
        RunSeconds(0.9);
        EXPECT_FALSE(loading.IsDone());
        EXPECT_FALSE(adapter->IsReady());
        EXPECT_EQ(host.initializations, initializations);
        Finish(std::move(loading));
        // The increment happens inside the check, so the three cases expect 1, 2 and 3: one notice
        // per adapter, not one per check.
        EXPECT_EQ(host.initializations, ++initializations);
        EXPECT_TRUE(adapter->IsReady());
        EXPECT_TRUE(adapter->IsSdkInitialized());
        // An unknown dialog state counts as one that asks for no consent. The state is printed as
        // a number, to tell which case failed.
        EXPECT_EQ(adapter->ShouldShowConsent(), c.shouldShowConsent) << static_cast<int>(c.dialog);
    }
    EXPECT_TRUE(sdk.DoesNotSell());
    EXPECT_TRUE(sdk.HasSdkKey());
    adapter->Dispose();
    EXPECT_FALSE(adapter->IsReady());
}

TEST_F(MediationAdapterTest, OnceTheSdkIsUpTheBannerFollowsAQuarterSecondLaterAndTheRewardedAdASecondAfterThat) {
    // The flag is static data and not part of the adapter, so it is set before the first Start and
    // taken back before the second.
    OrbinFrameworkData::SetIsPremium(true);
    std::vector<float> bannerHeights;
    Start();
    const Subscription listening =
        adapter->OnBannerLoaded.Subscribe([&](float height, float) { bannerHeights.push_back(height); });
    RunSeconds(3);
    EXPECT_EQ(host.bannerInitializations, 0) << "a premium player gets no banner";
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Idle) << "not even a hidden one";
    EXPECT_TRUE(adapter->Rewarded().IsLoaded());
    // The host never asked for a banner, so the test creates one itself. Its load must still not
    // come out through the adapter's OnBannerLoaded.
    adapter->Banner().InitializeAd();
    RunSeconds(0.1);
    EXPECT_THAT(bannerHeights, IsEmpty()) << "nor its events";
    OrbinFrameworkData::SetIsPremium(false);

    Start();
    // 0.2 seconds is too early and 0.3 is late enough, which brackets the quarter second without
    // relying on the exact frame. The count is still 0 here because the premium run added nothing.
    RunSeconds(0.2);
    EXPECT_EQ(host.bannerInitializations, 0);
    RunSeconds(0.1);
    EXPECT_EQ(host.bannerInitializations, 1);
}

TEST_F(MediationAdapterTest, APaidImpressionReachesAnalyticsWithItsPlacementAndAFailureThereIsACrashReport) {
    StartLoaded();
    // The placement is lower-cased and gets the ad type as a suffix: "Game_Paused" comes out as
    // "game_paused_interstitial". The extra parameters arrive as they were given.
    Task<bool> shown = adapter->Interstitial().Show("Game_Paused", {{"level", 3}});
    RunFrames(3);
    EXPECT_THAT(analytics.Calls("impression Test network inter"),
                ElementsAre(R"(impression Test network inter interstitial game_paused_interstitial {"level":3})"));
    // The revenue value is not pinned, so the search uses the text before it, and the start and
    // the end of the event are checked apart.
    const std::vector<std::string> events = analytics.Calls(
        R"(ad_impression {"ad_platform":"Mediation","ad_source":"test network","ad_unit_name":"inter")");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_THAT(events[0], testing::StartsWith(R"(ad_impression {"ad_platform":"Mediation","ad_source":"test network",)"
                                               R"("ad_unit_name":"inter","ad_format":"interstitial","value":)"));
    EXPECT_THAT(events[0], testing::EndsWith(R"(,"currency":"USD"})"));
    EXPECT_TRUE(
        OrbinLogged("Revenue Placement : game_paused_interstitial ---- Result: {\"adUnitIdentifier\":\"inter\""));
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));

    // From here the fake throws before it notes the event. The adapter has to catch that, report
    // it as a crash, and still deliver the mediation impression, which travels by another call.
    analytics.failingEvent = "ad_impression";
    RunSeconds(2);
    shown = adapter->Rewarded().Show("revive", {});
    RunFrames(3);
    EXPECT_THAT(analytics.Calls("crash"), ElementsAre("crash TRoas event exception: the service is down"));
    EXPECT_THAT(analytics.Calls("impression Test network reward rewarded revive_rewarded"), SizeIs(1));
}

TEST_F(MediationAdapterTest, AnImpressionWhoseNamesAreNoUtf8StillReachesAnalytics) {
    AdUnitDetails units = *settings.MaxSdkAdUnits();
    // The byte 0xff can't occur in valid UTF-8, so a strict JSON writer would refuse this name.
    const std::string unit = "inter\xff";
    units.interstitialAdUnit = {unit, unit};
    // Built by hand because Make takes the ad units straight from the settings. The host must then
    // be pointed at the adapter here too, or its InitializeBanner would count the call and create
    // nothing.
    adapter = std::make_unique<MediationAdapter>(sdk, Get<Screen>(), settings, units, analytics, host);
    host.adapter = adapter.get();
    Finish(adapter->LoadInitAsync());
    RunSeconds(2);
    Task<bool> shown = adapter->Interstitial().Show("pause", {});
    RunFrames(3);
    // The prefix stops right before the invalid byte, so the test doesn't fix how that byte is
    // written out.
    EXPECT_THAT(analytics.Calls(R"(ad_impression {"ad_platform":"Mediation","ad_source":"test network",)"
                                R"("ad_unit_name":"inter)"),
                SizeIs(1));
    EXPECT_TRUE(OrbinLogged("Revenue Placement : pause_interstitial ---- Result: "));
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
}

TEST_F(MediationAdapterTest, AfterARestartEachImpressionRelayAndLoadHappensOnce) {
    StartLoaded();
    // Moving the old adapter out leaves the fixture's pointer empty. Start then neither disposes
    // nor destroys it, and it stays alive to be watched beside the new one.
    std::unique_ptr<MediationAdapter> before = std::move(adapter);
    before->Dispose();
    int relayedBefore = 0;
    const Subscription oldListening = before->OnInterstitialShown.Subscribe([&](bool) { ++relayedBefore; });

    Start();
    std::vector<bool> relayed;
    const Subscription listening =
        adapter->OnInterstitialShown.Subscribe([&](bool shown) { relayed.push_back(shown); });
    RunSeconds(2);
    const auto loads = [this] { return OrbinLogged("Ad loaded successfully: inter"); };
    // The log still holds the old adapter's loads, so a baseline is taken and the difference
    // compared. The analytics calls are cleared for the same reason.
    const auto loadsBefore = loads();
    analytics.calls.clear();
    Task<bool> shown = adapter->Interstitial().Show("pause", {});
    RunFrames(3);
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
    RunSeconds(2);

    EXPECT_THAT(analytics.Calls(
                    R"(ad_impression {"ad_platform":"Mediation","ad_source":"test network","ad_unit_name":"inter")"),
                SizeIs(1));
    EXPECT_THAT(analytics.Calls("impression Test network inter"), SizeIs(1));
    EXPECT_THAT(analytics.Calls("interstitial shown"), SizeIs(1));
    // The event fires twice for one ad, with true when it is displayed and false when it is
    // closed.
    EXPECT_THAT(relayed, ElementsAre(true, false));
    EXPECT_EQ(relayedBefore, 0);
    EXPECT_EQ(loads() - loadsBefore, 3) << "the new adapter's alone: the preload that the display set off, then "
                                           "the direct load of the close and the preload that follows it";
}

} // namespace
} // namespace Quorvane::Framework::Testing
