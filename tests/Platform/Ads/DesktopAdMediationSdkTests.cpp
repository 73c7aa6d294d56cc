/*
 * Drives the desktop ad mediation SDK through an engine whose frames and seconds are advanced by
 * hand. A recorder subscribed to the SDK's events turns callbacks into short strings, and the
 * tests alternate an SDK call, some simulated time and a look at what was recorded. Loads, shows
 * and closes are answered in a later frame, not inside the call, so the order of call, run and
 * check matters. Full-screen units go from loading to ready to showing and back to idle, while
 * banners are created, shown, refreshed and destroyed. The last test reads the debugger overlays
 * through the visible texts.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quorvane::Platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::Tap;

/// Writes down every callback of the SDK as "<callback> <ad unit>", with what matters of its arguments.
class Recorder {
public:
    // The handlers hold this object's address, so it has to stay where it was built while they are
    // subscribed. Medium rectangles are left out, so their events are not written down.
    explicit Recorder(const IAdMediationSdk& sdk) {
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen, AdKind::Banner}) {
            const AdEvents& events = sdk.Events(kind);
            // Copied into every handler below, so it does not matter that this local ends with
            // each pass of the loop.
            const auto note = [this](std::string line) { calls.push_back(std::move(line)); };
            _subscriptions.push_back(
                events.loaded.Subscribe([note](const std::string& unit, const AdInfo&) { note("loaded " + unit); }));
            _subscriptions.push_back(events.loadFailed.Subscribe([note](const std::string& unit, const AdError& error) {
                note(fmt::format("load failed {} {}", unit, EnumName(error.code)));
            }));
            _subscriptions.push_back(events.displayed.Subscribe(
                [note](const std::string& unit, const AdInfo&) { note("displayed " + unit); }));
            _subscriptions.push_back(
                events.displayFailed.Subscribe([note](const std::string& unit, const AdError& error, const AdInfo&) {
                    note(fmt::format("display failed {} {}", unit, EnumName(error.code)));
                }));
            _subscriptions.push_back(
                events.clicked.Subscribe([note](const std::string& unit, const AdInfo&) { note("clicked " + unit); }));
            _subscriptions.push_back(
                events.hidden.Subscribe([note](const std::string& unit, const AdInfo&) { note("hidden " + unit); }));
            _subscriptions.push_back(events.rewardReceived.Subscribe(
                [note](const std::string& unit, const AdReward&, const AdInfo&) { note("reward " + unit); }));
            _subscriptions.push_back(
                events.revenuePaid.Subscribe([this, note](const std::string& unit, const std::optional<AdInfo>& info) {
                    paid.push_back(*info);
                    note("paid " + unit);
                }));
        }
    }

    /// What came since the last call.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Read directly where a test checks that nothing has come yet; Take() reads and empties it.
    std::vector<std::string> calls;
    // Grows for the whole test, because Take() empties only the calls.
    std::vector<AdInfo> paid;

private:
    // Declared last, so it is destroyed first, before the vectors that the handlers write to.
    std::vector<Subscription> _subscriptions;
};

// GoogleTest builds a new fixture for each test, so each one starts with an empty recorder.
class DesktopAdMediationSdkTest : public Testing::EngineTest {
protected:
    /// Loads the unit and runs the frame that answers.
    void Ready(AdKind kind, const std::string& unit) {
        // Fits only a unit without a scripted load time or a pending load failure, since a single
        // frame is allowed for the answer.
        sdk.Load(kind, unit);
        RunFrames(1);
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(sdk.IsReady(kind, unit));
        // Drops the "loaded" line, so that the test sees only what its own steps cause.
        recorder.Take();
    }

    /// The top object of that name, or a way down from it.
    SceneObject* Find(std::string_view top, std::string_view path = {}) {
        // The first object with the name decides: if the path leads nowhere below it, no namesake
        // is tried.
        for (const auto& object : GetScene().Objects()) {
            if (object->Name() == top)
                return path.empty() ? object.get() : object->FindChild(path);
        }
        return nullptr;
    }

    // Whole texts are compared, case included, so the banner's "Test ad" does not count as a
    // full-screen ad.
    bool TestAdShows() { return testing::Value(Get<UiSystem>().VisibleTexts(), Contains("TEST AD")); }

    // Has to stand before the recorder, which is initialized from it.
    DesktopAdMediationSdk& sdk = Get<DesktopAdMediationSdk>();
    Recorder recorder{sdk};
};

TEST_F(DesktopAdMediationSdkTest, AnswersEveryInitializationInALaterFrame) {
    std::vector<ConsentDialogState> answers;
    const Subscription listening = sdk.Initialized().Subscribe(
        [&](const AdSdkConfiguration& configuration) { answers.push_back(configuration.consentDialogState); });
    sdk.Initialize();
    // The call only asks for the initialization; the flag turns in the frame that answers.
    EXPECT_FALSE(sdk.IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(sdk.IsInitialized());
    // Scripted after the first answer, so only the second one is delayed: it is absent at 1.9 s
    // and there at 1.9 + 0.2 = 2.1 s.
    sdk.ScriptInitialization(ConsentDialogState::Applies, 2);
    sdk.Initialize();
    RunSeconds(1.9);
    EXPECT_THAT(answers, ElementsAre(ConsentDialogState::DoesNotApply));
    RunSeconds(0.2);
    EXPECT_THAT(answers, ElementsAre(ConsentDialogState::DoesNotApply, ConsentDialogState::Applies));
}

TEST_F(DesktopAdMediationSdkTest, AnInterstitialLoadsShowsTakesEveryTouchAndHides) {
    sdk.Load(AdKind::Interstitial, "inter");
    // A second load while the first is under way joins it: one "loaded" line answers both. Once
    // the ad is ready, each load gets its own answer instead.
    sdk.Load(AdKind::Interstitial, "inter");
    EXPECT_THAT(recorder.calls, IsEmpty());
    EXPECT_FALSE(sdk.IsReady(AdKind::Interstitial, "inter"));
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded inter"));
    EXPECT_TRUE(sdk.IsReady(AdKind::Interstitial, "inter"));

    sdk.Show(AdKind::Interstitial, "inter", "game_paused", std::nullopt);
    // The ad is used up by the call itself, a frame before it is displayed, so it cannot be shown
    // twice.
    EXPECT_FALSE(sdk.IsReady(AdKind::Interstitial, "inter"));
    EXPECT_THAT(recorder.calls, IsEmpty());
    RunFrames(1);
    // The payment is reported with the display, after it, and does not wait for the ad to be
    // closed.
    EXPECT_THAT(recorder.Take(), ElementsAre("displayed inter", "paid inter"));
    ASSERT_EQ(recorder.paid.size(), 1u);
    const AdInfo& paid = recorder.paid.front();
    EXPECT_EQ(paid.network, "Test network");
    EXPECT_EQ(paid.format, "interstitial");
    EXPECT_EQ(paid.placement, "game_paused");
    EXPECT_EQ(paid.adUnit, "inter");
    EXPECT_GT(paid.revenue, 0);
    EXPECT_TRUE(TestAdShows());
    EXPECT_TRUE(Get<UiSystem>().IsModal());
    EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), AdUnitState::Showing);

    // A tap on the creative reports a click and leaves the ad open; only the close button ends it.
    ASSERT_TRUE(Tap("TestAdCreative"));
    EXPECT_THAT(recorder.Take(), ElementsAre("clicked inter"));
    ASSERT_TRUE(Tap("TestAdClose"));
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("hidden inter"));
    EXPECT_FALSE(TestAdShows());
    EXPECT_FALSE(Get<UiSystem>().IsModal());
    EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), AdUnitState::Idle);
}

TEST_F(DesktopAdMediationSdkTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        double watchedSeconds;
        std::vector<std::string> calls;
    };
    // The first case closes one second before the countdown ends and hears only "hidden". The
    // second closes 0.1 s after it and hears the reward first. Both use the same unit, so it has
    // to be loaded again after the first ad was closed.
    for (const auto& [watched, calls] :
         {Case{DesktopAdMediationSdk::CountdownSeconds - 1, {"hidden reward"}},
          Case{DesktopAdMediationSdk::CountdownSeconds + 0.1, {"reward reward", "hidden reward"}}}) {
        Ready(AdKind::Rewarded, "reward");
        sdk.Show(AdKind::Rewarded, "reward", "revive-reward", std::nullopt);
        RunFrames(1);
        EXPECT_THAT(recorder.Take(), ElementsAre("displayed reward", "paid reward"));
        RunSeconds(watched);
        ASSERT_TRUE(Tap("TestAdClose"));
        RunFrames(1);
        // Taken only after the close, so this fixes the order of reward and hiding but not whether
        // the reward came during the watching or with the tap.
        EXPECT_EQ(recorder.Take(), calls) << "closed after " << watched << " s";
    }
}

TEST_F(DesktopAdMediationSdkTest, ScriptedUnitsFailAndLingerAsTold) {
    // Loads one and two fail, and the third succeeds. Each answer, good or bad, takes the scripted
    // second.
    sdk.Script("inter", {.failingLoads = 2, .loadError = AdErrorCode::NoNetwork, .loadSeconds = 1});
    // Each pass waits 0.9 s, when its own load is still open and only the earlier ones have
    // answered (0, 1, then 2 lines), and then 0.2 s more, which takes it past 1 s.
    for (std::size_t load = 0; load < 3; ++load) {
        sdk.Load(AdKind::Interstitial, "inter");
        RunSeconds(0.9);
        EXPECT_EQ(recorder.calls.size(), load);
        EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), AdUnitState::Loading);
        RunSeconds(0.2);
    }
    EXPECT_THAT(recorder.Take(),
                ElementsAre("load failed inter NoNetwork", "load failed inter NoNetwork", "loaded inter"));

    // Scripting the unit again does not discard the ad that is ready. The load time of the earlier
    // script is gone, which the one-frame Ready() further down relies on.
    sdk.Script("inter", {.failingDisplays = 1, .displaySeconds = 4});
    sdk.Show(AdKind::Interstitial, "inter", "a", std::nullopt);
    // A failing display answers after one frame and does not wait for the 4 s.
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("display failed inter DisplayFailed"));
    // The failed display has used up the ad, so the next show is refused as NotReady and not as
    // another DisplayFailed.
    EXPECT_FALSE(sdk.IsReady(AdKind::Interstitial, "inter"));
    sdk.Show(AdKind::Interstitial, "inter", "b", std::nullopt);
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("display failed inter NotReady"));

    Ready(AdKind::Interstitial, "inter");
    Ready(AdKind::AppOpen, "open");
    sdk.Show(AdKind::Interstitial, "inter", "c", std::nullopt);
    // The interstitial holds the screen from the moment it was asked for, so the second ad is
    // refused although nothing is visible during the 4 s.
    sdk.Show(AdKind::AppOpen, "open", std::nullopt, std::nullopt);
    RunSeconds(3.9);
    EXPECT_THAT(recorder.Take(), ElementsAre("display failed open AlreadyShowing"));
    EXPECT_FALSE(TestAdShows());
    // 3.9 + 0.2 = 4.1 s, just past the scripted display time.
    RunSeconds(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("displayed inter", "paid inter"));
    EXPECT_TRUE(TestAdShows());
}

TEST_F(DesktopAdMediationSdkTest, ALoadOfAUnitWhoseAdIsReadyIsAnsweredWithThatAd) {
    sdk.Script("inter", {.loadSeconds = 1.5});
    sdk.Load(AdKind::Interstitial, "inter");
    RunSeconds(1.6);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded inter"));

    // With an ad ready, a load neither starts over nor changes the state. Both calls are answered
    // in the next frame and not after 1.5 s.
    sdk.Load(AdKind::Interstitial, "inter");
    sdk.Load(AdKind::Interstitial, "inter");
    EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), AdUnitState::Ready);
    EXPECT_THAT(recorder.calls, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded inter", "loaded inter")) << "each load is answered, at once";
    EXPECT_EQ(sdk.State(AdKind::Interstitial, "inter"), AdUnitState::Ready);
    // Counts the loads really made, not the answers: three "loaded" lines so far came from one
    // load.
    EXPECT_EQ(sdk.Loads(AdKind::Interstitial, "inter"), 1);

    // The load is asked for while the ad is ready, but the show takes that ad before the answering
    // frame. The request therefore becomes a real load, answered after its 1.5 s, and the count
    // rises to 2.
    sdk.Load(AdKind::Interstitial, "inter");
    sdk.Show(AdKind::Interstitial, "inter", "pause", std::nullopt);
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("displayed inter", "paid inter"))
        << "the ad that was ready when the load was asked for has been shown since";
    RunSeconds(1.6);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded inter"));
    EXPECT_EQ(sdk.Loads(AdKind::Interstitial, "inter"), 2);
}

TEST_F(DesktopAdMediationSdkTest, FullScreenCallsRefuseBanners) {
    // Both banner formats are refused with an exception, for a mere question as well as for a
    // load.
    EXPECT_THROW(sdk.Load(AdKind::Banner, "banner"), ArgumentError);
    EXPECT_THROW((void)sdk.IsReady(AdKind::MediumRectangle, "banner"), ArgumentError);
}

TEST_F(DesktopAdMediationSdkTest, ABannerShowsAtTheBottomOnceLoadedAndRefreshesWhileShown) {
    // Creating a banner also starts its first load; no separate call is needed.
    sdk.CreateBanner("banner");
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded banner"));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Not(Contains("Test ad")));

    sdk.ShowBanner("banner");
    // The banner is visible within the call, but its payment is reported a frame later, and no
    // "displayed" line comes.
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Contains("Test ad"));
    EXPECT_THAT(recorder.calls, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("paid banner"));
    EXPECT_FALSE(Get<UiSystem>().IsModal());
    ASSERT_TRUE(Tap("Test ad"));
    EXPECT_THAT(recorder.Take(), ElementsAre("clicked banner"));

    sdk.SetBannerBackgroundColour("banner", {1, 1, 1, 1});
    const SceneObject* strip = Find("TestAdBanner", "Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Require<Image>().GetColor(), (Color{1, 1, 1, 1}));

    // One interval brings a new ad and, because the banner is on screen, a payment for it.
    RunSeconds(DesktopAdMediationSdk::BannerRefreshSeconds);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded banner", "paid banner"));
    sdk.StopBannerAutoRefresh("banner");
    RunSeconds(DesktopAdMediationSdk::BannerRefreshSeconds);
    EXPECT_THAT(recorder.calls, IsEmpty());
    // Started again before hiding, so that the silence checked below comes from the hiding and not
    // from the earlier stop.
    sdk.StartBannerAutoRefresh("banner");
    sdk.HideBanner("banner");
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Not(Contains("Test ad")));
    RunSeconds(DesktopAdMediationSdk::BannerRefreshSeconds);
    EXPECT_THAT(recorder.calls, IsEmpty()) << "a hidden banner does not refresh";
}

TEST_F(DesktopAdMediationSdkTest, ADestroyedOrRemadeBannerDropsTheAnswersOfTheEarlierOne) {
    // The first banner's load would fail at 1 s. The banner is remade at 0.5 s, so its own load
    // answers at 1.5 s: nothing is heard at 1.2 s, and the success is there at 1.6 s. The dropped
    // load still uses up the one scripted failure.
    sdk.Script("banner", {.failingLoads = 1, .loadSeconds = 1});
    sdk.CreateBanner("banner");
    sdk.ShowBanner("banner");
    RunSeconds(0.5);
    sdk.CreateBanner("banner");
    RunSeconds(0.7);
    EXPECT_THAT(recorder.calls, IsEmpty()) << "the first load failed, but it was for the first banner";
    RunSeconds(0.4);
    EXPECT_THAT(recorder.Take(), ElementsAre("loaded banner", "paid banner"));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Contains("Test ad")) << "a remade banner keeps being shown";

    sdk.DestroyBanner("banner");
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Not(Contains("Test ad")));
    // Showing a destroyed banner is logged and does not bring it back, not even after a whole
    // refresh interval.
    sdk.ShowBanner("banner");
    RunSeconds(DesktopAdMediationSdk::BannerRefreshSeconds + 1);
    EXPECT_THAT(recorder.calls, IsEmpty());
    EXPECT_TRUE(WasLogged("no banner was created"));
}

TEST_F(DesktopAdMediationSdkTest, TheBannerIsAsHighAsAPhonesAndSitsOnTheSafeArea) {
    Screen& screen = Get<Screen>();
    screen.SetSize({1080, 2340});
    screen.SetSafeArea({0, 90, 1080, 2200});
    EXPECT_FLOAT_EQ(sdk.ScreenDensity(), 3);
    // At density 3 these 50 units are the 150 pixels expected below; a width of 728 gives the
    // taller 90.
    EXPECT_FLOAT_EQ(sdk.AdaptiveBannerHeight(-1), 50);
    EXPECT_FLOAT_EQ(sdk.AdaptiveBannerHeight(728), 90);

    sdk.CreateBanner("banner");
    sdk.ShowBanner("banner");
    RunFrames(1);
    const SceneObject* creative = Find("TestAdBanner", "Strip/TestAdBannerCreative");
    ASSERT_NE(creative, nullptr);
    const auto corners = creative->Require<RectTransform>().WorldCorners();
    // The corners are in canvas units, so they are multiplied by the scale to compare them with
    // screen pixels.
    const float scale = Find("TestAdBanner")->Require<Canvas>().ScaleFactor();
    // The safe area begins 90 pixels up, and the creative sits 8 pixels inside the strip at the
    // bottom and at the top, hence 150 - 16 for its height.
    EXPECT_NEAR(corners[0].y * scale, 90 + 8, 1) << "the bottom, in pixels";
    EXPECT_NEAR((corners[1].y - corners[0].y) * scale, 150 - 16, 1) << "the height, in pixels";
}

TEST_F(DesktopAdMediationSdkTest, TheDebuggersListEveryUnitWithItsState) {
    Ready(AdKind::Interstitial, "inter");
    sdk.Script("reward", {.failingLoads = 1});
    sdk.Load(AdKind::Rewarded, "reward");
    RunFrames(1);
    // Asked for after the last frame, so this unit is still loading when the debugger opens,
    // beside one that is ready and one that failed.
    sdk.Load(AdKind::AppOpen, "open");
    sdk.SetHasUserConsent(true);
    sdk.ShowMediationDebugger();
    // Reads the screen anew at each call, so it sees later changes, and gives an empty string when
    // no debugger text is visible.
    const auto lines = [&] {
        for (const std::string& text : Get<UiSystem>().VisibleTexts()) {
            if (text.find("Ad units:") != std::string::npos)
                return text;
        }
        return std::string();
    };
    EXPECT_THAT(lines(), HasSubstr("interstitial \"inter\": Ready"));
    EXPECT_THAT(lines(), HasSubstr("rewarded \"reward\": Failed"));
    EXPECT_THAT(lines(), HasSubstr("app_open \"open\": Loading"));
    EXPECT_THAT(lines(), HasSubstr("User consent: given"));
    RunFrames(1);
    EXPECT_THAT(lines(), HasSubstr("app_open \"open\": Ready")) << "it follows the units while it is open";

    // Opening one debugger replaces the other, so a single close is enough to leave no modal
    // window.
    sdk.ShowCreativeDebugger();
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Contains("Creative debugger (test ads)"));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), Not(Contains("Mediation debugger (test ads)")));
    ASSERT_TRUE(Tap("AdDebuggerClose"));
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_FALSE(Get<UiSystem>().IsModal());
}

} // namespace
} // namespace Quorvane::Platform
