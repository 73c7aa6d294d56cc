/*
 * Drives scene components through a mocked gateway, on a clock that moves 1/64 s with each frame.
 * The base fixture registers the component types and binds the gateway and two configuration
 * objects in the scene's container; it shares those objects with the container, so a test can
 * still raise events or flip switches after a component is spawned. Tests then spawn components
 * from JSON, and read the effect from mock expectations, active flags, the screen's bottom inset
 * or a canvas's camera. Two derived fixtures add what the rewarded-video and banner tests share.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Injection/Container.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "GameSupport/GatewayWithAds.h"
#include "SceneGlue/CanvasCameraHandler.h"
#include "SceneGlue/RewardedAvailabilityChecker.h"
#include "SceneGlue/SceneGlueTypes.h"
#include "Scenes/SceneTest.h"

namespace Quorvane::Testing {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::ReturnPointee;

// Waits for nothing, so a faked interstitial reports success without needing a timer or an event.
Task<bool> ShownAtOnce() {
    co_return true;
}

class SceneGlue : public SceneTest {
protected:
    SceneGlue() {
        // The JSON templates name components as text, so the types are registered before a test
        // can call Spawn.
        RegisterSceneGlueTypes(Engine().Types());
        Container& container = GetScene().GetContainer();
        // The type argument is spelled out because deduction would see the pointer's own class,
        // GatewayWithAds, and not the interface.
        container.BindInstance<Framework::IOrbinFrameworkGateway>(gateway);
        container.BindInstance(setup);
        container.BindInstance(framework);
    }

    /// As the remote configuration would. The wait stays at its 90 s.
    void Switch(bool softLaunchAppOpenAd, bool pauseAd) {
        // Both structures start from their defaults on each call, so a call decides both switches
        // and keeps nothing from the call before.
        Framework::OrbinFrameworkConfigData frameworkData;
        frameworkData.appOpenAdOnSoftLaunch = softLaunchAppOpenAd;
        framework->SetData(frameworkData);
        Framework::OrbinStandardSetupConfigData setupData;
        setupData.hasAdOnApplicationPause = pauseAd;
        setup->SetData(setupData);
    }
    /// The switches under which a long stay away earns an interstitial.
    void AllowPauseAds() { Switch(false, true); }

    void ExpectInterstitials(int count) {
        // A count of 0 turns a matching call into a failure. The action is added only for a
        // positive count, as gMock warns about an action that can never run.
        auto& call = EXPECT_CALL(gateway->ads, ShowInterstitial("game_paused_interstitial", true, _)).Times(count);
        if (count > 0)
            call.WillRepeatedly([](auto&&...) { return ShownAtOnce(); });
    }

    // Raises just the gateway's events; frames keep running in between, which is how the clock
    // gets through the time away.
    void StayAway(double seconds) {
        gateway->OnApplicationPause.Raise(true);
        RunSeconds(seconds);
        gateway->OnApplicationPause.Raise(false);
    }

    std::shared_ptr<GatewayWithAds> gateway = std::make_shared<GatewayWithAds>();
    std::shared_ptr<Framework::OrbinStandardSetupConfigs> setup =
        std::make_shared<Framework::OrbinStandardSetupConfigs>();
    std::shared_ptr<Framework::OrbinFrameworkConfigs> framework = std::make_shared<Framework::OrbinFrameworkConfigs>();
};

constexpr std::string_view PauseHandler = R"({"components": {"ApplicationPauseInterstitialHandler": {}}})";

// The limit itself does not count as long enough: 90 s is 5760 frames and shows nothing, while one
// frame more, 90 + 1/64 s, shows an interstitial.
TEST_F(SceneGlue, OnlyAStayAwayOfMoreThanTheWaitShowsAnInterstitial) {
    struct Case {
        double away;
        int interstitials;
    };
    AllowPauseAds();
    Spawn(PauseHandler);
    RunFrames();
    for (const Case& test : {Case{91, 1}, Case{90, 0}, Case{90 + 1.0 / 64, 1}, Case{5, 0}}) {
        // Each case sets its own expectation and settles it at the end of the pass, so a surplus
        // or missing call is blamed on the right duration and does not leak into the next.
        ExpectInterstitials(test.interstitials);
        StayAway(test.away);
        ::testing::Mock::VerifyAndClearExpectations(&gateway->ads);
    }
    EXPECT_TRUE(WasLogged("Total duration passed outside game is: 91 / 90. Will try show interstitial!"));
}

// Every stay lasts 1000 s, far beyond the 90 s wait, so the switches alone can be what holds the
// interstitial back. The one expectation of 0 covers all three stays.
TEST_F(SceneGlue, TheSoftLaunchAppOpenAdOrASwitchedOffPauseAdShowsNothing) {
    Spawn(PauseHandler);
    RunFrames();
    ExpectInterstitials(0);
    StayAway(1000); // The shipped defaults.
    // The pause ad is on here, yet the app open ad on soft launch takes precedence over it.
    Switch(true, true);
    StayAway(1000);
    Switch(false, false);
    StayAway(1000);
}

TEST_F(SceneGlue, AResumeWithoutAPauseMeasuresFromWhenTheHandlerWasMade) {
    AllowPauseAds();
    // Time that must not count. Measured from the engine's start, the first resume would come
    // after 289 s and show an interstitial; measured from the spawn it comes after 89 s.
    RunSeconds(200);
    Spawn(PauseHandler);
    RunSeconds(89);
    ExpectInterstitials(0);
    gateway->OnApplicationPause.Raise(false);
    ::testing::Mock::VerifyAndClearExpectations(&gateway->ads);

    // Brings the total since the spawn to 91 s. It also shows that the first resume did not
    // restart the measurement, or just 2 s would have passed.
    RunSeconds(2);
    ExpectInterstitials(1);
    gateway->OnApplicationPause.Raise(false);
}

TEST_F(SceneGlue, ADisabledHandlerDoesNotListen) {
    AllowPauseAds();
    SceneObject& handler = Spawn(PauseHandler);
    RunFrames();
    // Switched off after it has run a frame, so the handler has to stop listening and not merely
    // fail to begin. The 100 s away would otherwise be enough.
    handler.SetActive(false);
    ExpectInterstitials(0);
    StayAway(100);
}

class RewardedSwitch : public SceneGlue {
protected:
    // The checker refers to its objects by name, and they are children of the object that carries
    // it. Their order, Watch, NoAds, Later, is the order of the flags that Active returns.
    SceneObject& SpawnSwitch() {
        return Spawn(R"({"name": "Switch",
            "components": {"RewardedAvailabilityChecker": {"onRewardedObjects": ["Watch"],
                                                           "offRewardedObjects": ["NoAds", "Later"]}},
            "children": [{"name": "Watch"}, {"name": "NoAds"}, {"name": "Later"}]})");
    }

    // Reads each child's own flag, so the result does not depend on whether a parent is active.
    static std::vector<bool> Active(const SceneObject& root) {
        std::vector<bool> shown;
        for (const auto& child : root.Children())
            shown.push_back(child->IsActiveSelf());
        return shown;
    }

    const std::vector<bool> withAd{true, false, false};
    const std::vector<bool> withoutAd{false, true, true};
};

TEST_F(RewardedSwitch, FollowsTheAvailabilityOfARewardedVideoWhileEnabled) {
    ON_CALL(gateway->ads, HasRewardedVideo("")).WillByDefault(Return(false));
    SceneObject& root = SpawnSwitch();
    RunFrames();
    EXPECT_EQ(Active(root), withoutAd);
    // The mock still answers false when asked, so the change to withAd can come only from the
    // value that the event carries.
    gateway->ads.OnRewardedAvailabilityChanged.Raise(true);
    EXPECT_EQ(Active(root), withAd);
    gateway->ads.OnRewardedAvailabilityChanged.Raise(false);
    EXPECT_EQ(Active(root), withoutAd);

    auto& checker = root.Require<RewardedAvailabilityChecker>();
    // While disabled the checker misses the event, and the objects keep their last state.
    checker.SetEnabled(false);
    gateway->ads.OnRewardedAvailabilityChanged.Raise(true);
    EXPECT_EQ(Active(root), withoutAd);
    // No event follows this new answer. Enabling the checker has to ask for it.
    ON_CALL(gateway->ads, HasRewardedVideo("")).WillByDefault(Return(true));
    checker.SetEnabled(true);
    EXPECT_EQ(Active(root), withAd) << "it asks again on enable";
}

class BannerRoom : public SceneGlue {
protected:
    BannerRoom() {
        // ReturnPointee reads the field at the time of each call, so a test changes the mock's
        // answer by assigning to the field. Return would have fixed the value found here.
        ON_CALL(gateway->ads, IsBannerShowing()).WillByDefault(ReturnPointee(&showing));
        ON_CALL(gateway->ads, TryGetBannerHeight(true)).WillByDefault(ReturnPointee(&loadedHeight));
    }

    float Inset() { return Get<Screen>().BottomInset(); }
    /// As the ad service does: it keeps the heights and then tells.
    void Load(float height, float safeHeight) {
        loadedHeight = safeHeight;
        gateway->ads.OnBannerLoaded.Raise(height, safeHeight);
    }

    static constexpr std::string_view Space = R"({"components": {"BannerSpace": {}}})";
    bool showing = false;
    std::optional<float> loadedHeight;
};

TEST_F(BannerRoom, TheContentMovesUpWhileALoadedBannerShowsAndBackWhenItFailsOrHides) {
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {"Image": {}}}]})");
    SceneObject& space = Spawn(Space);
    auto& ui = Get<UiSystem>();
    // The two heights differ so that the later check for 180 proves that the second one is used.
    Load(150, 180);
    EXPECT_EQ(Inset(), 0) << "loaded, but hidden";

    // No event announces that a banner shows or hides; a frame has to run before the inset
    // follows.
    showing = true;
    RunFrames();
    EXPECT_EQ(Inset(), 180);
    // The inset is 180, so a point at height 170 lies in the banner's strip and hits nothing,
    // while 190 is above it and hits the image.
    EXPECT_EQ(ui.ObjectAt({270, 170}), nullptr);
    EXPECT_EQ(ui.ObjectAt({270, 190}), canvas.Children().front().get());

    showing = false;
    RunFrames();
    EXPECT_EQ(Inset(), 0) << "hidden";
    // Makes room again first, so that the failure has an inset to take away.
    showing = true;
    RunFrames();
    // The banner still counts as showing, so the missing height alone must bring the inset to 0,
    // and without a frame in between.
    loadedHeight.reset();
    gateway->ads.OnBannerFailed.Raise();
    EXPECT_EQ(Inset(), 0) << "failed, or destroyed for a premium player";
    Load(100, 130);
    EXPECT_EQ(Inset(), 130) << "at once";
    space.SetActive(false);
    EXPECT_EQ(Inset(), 0);
}

TEST_F(BannerRoom, ABannerThatLoadedBeforeTheSceneIsMadeRoomForAndAnInsetSetByAnotherStays) {
    showing = true;
    // Set directly and not through Load: no event is raised, so the space has to ask for the
    // height when it is spawned.
    loadedHeight = 200;
    SceneObject& with = Spawn(Space);
    EXPECT_EQ(Inset(), 200);
    with.SetActive(false);
    EXPECT_EQ(Inset(), 0);

    showing = false;
    SceneObject& hidden = Spawn(Space);
    // This inset belongs to someone else. The space never made room for a banner, so neither a
    // frame nor switching it off may reset it to 0.
    Get<Screen>().SetBottomInset(120);
    RunFrames();
    EXPECT_EQ(Inset(), 120) << "no banner shows, so the space leaves the inset alone";
    hidden.SetActive(false);
    EXPECT_EQ(Inset(), 120);
}

TEST_F(SceneGlue, APlatformSwitchKeepsItsObjectOnlyOnATickedPlatform) {
    struct Case {
        const char* flags;
        bool kept;
    };
    for (const Case& test : {Case{R"("isAndroid": true)", true}, Case{R"("isIOS": true)", false},
                             Case{R"("isIOS": true, "isAndroid": true)", true}, Case{"", false}}) {
        // Doubled braces come out as single ones, and the innermost pair takes the flags. Empty
        // flags give a handler with no platform ticked, which switches its object off.
        SceneObject& object =
            Spawn(fmt::format(R"({{"components": {{"PlatformDependencyHandler": {{{}}}}}}})", test.flags));
        EXPECT_EQ(object.IsActiveSelf(), test.kept) << test.flags << " on the desktop, which counts as Android";
    }
}

TEST_F(SceneGlue, ACanvasHandlerGivesTheUserInterfaceCameraToItsCanvasOrToTheOneItWasGiven) {
    auto& uiCamera = Spawn(R"({"components": {"Camera": {"main": false}}})").Require<Camera>();
    // Bound under its id before a handler is spawned, since the handlers get the camera from the
    // container.
    GetScene().GetContainer().BindInstance(uiCamera).WithId("UICamera");

    const SceneObject& own = Spawn(R"({"components": {"Canvas": {"mode": "Camera"}, "CanvasCameraHandler": {}}})");
    EXPECT_EQ(own.Require<Canvas>().WorldCamera(), &uiCamera);

    auto& other = Spawn(R"({"components": {"Canvas": {"mode": "Camera"}}})").Require<Canvas>();
    // Spawned inactive, so that the canvas can be handed over before the handler first becomes
    // active. It has no canvas of its own to use instead.
    SceneObject& handler = Spawn(R"({"active": false, "components": {"CanvasCameraHandler": {}}})");
    handler.Require<CanvasCameraHandler>().SetCanvas(other);
    handler.SetActive(true);
    EXPECT_EQ(other.WorldCamera(), &uiCamera);
}

} // namespace
} // namespace Quorvane::Testing
