// The loading scene: its bar, and the hand-over to the game scene.
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Gateway/SceneLoadSignal.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "GameSupport/GatewayWithAds.h"
#include "GameSupport/MockAdProvider.h"
#include "Samples/LoadingScreen/ProgressBar.h"
#include "Samples/SamplesTypes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quorvane::LoadingScreen {
namespace {

using Framework::AppOpenPlacement;
using Framework::UI::ProgressBar;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// Builds a progress bar with its fill and its shine and keeps pointers to the three components the
// tests read.
class Bar : public Testing::EngineTest {
protected:
    Bar() {
        RegisterSamplesTypes(Engine().Types());
        SceneObject& bar = Spawn(R"({"components": {"ProgressBar": {"filler": "Fill"}}, "children": [
            {"name": "Fill", "components": {"RectTransform": {}, "Image": {}}},
            {"name": "Shine", "components": {"RectTransform": {}, "ProgressBarShineEffect": {}}}]})");
        progressBar = &bar.Require<ProgressBar>();
        fill = &bar.FindChild("Fill")->Require<Image>();
        shine = &bar.FindChild("Shine")->Require<RectTransform>();
        RunFrames();
    }

    ProgressBar* progressBar;
    Image* fill;
    RectTransform* shine;
};

// The share is clamped to 0..1 and then laid between begin and end: 0.5 of 0.8-1 gives 0.8 + 0.5 *
// 0.2 = 0.9. A share of 2 stops at the end, 0.8, and -1 stops at the begin. An end of 3 still
// gives a target no higher than 1.
TEST_F(Bar, MapsEachShareOntoItsStretchOfTheBar) {
    struct Case {
        float percentage, begin, end, target;
    };
    for (const Case& each : {Case{0.5f, 0, 0.8f, 0.4f}, Case{0.5f, 0.8f, 1, 0.9f}, Case{2, 0, 0.8f, 0.8f},
                             Case{-1, 0.8f, 1, 0.8f}, Case{1, 0.5f, 3, 1}}) {
        progressBar->UpdateProgress(each.percentage, each.begin, each.end);
        EXPECT_FLOAT_EQ(progressBar->Target(), each.target)
            << each.percentage << " of " << each.begin << "-" << each.end;
    }
}

TEST_F(Bar, EasesFromWhereverItStands) {
    EXPECT_EQ(fill->FillAmount(), 0);
    progressBar->UpdateProgress(1);
    // About half the way in a tenth of a second means that the ease lasts about 0.2 seconds. The
    // tolerance leaves room for the frame on which it starts.
    RunSeconds(0.1);
    const float halfway = fill->FillAmount();
    EXPECT_NEAR(halfway, 0.5f, 0.1f);
    progressBar->UpdateProgress(0);
    // Just after the new target is set, the fill must still be near where it stood. An ease that
    // started from the old target would jump to nearly 1.
    RunFrames();
    EXPECT_NEAR(fill->FillAmount(), halfway, 0.05f)
        << "The second ease starts from the bar, not from the first target.";
    // Longer than the ease, so the fill has to be exactly at its target rather than close to it.
    RunSeconds(0.25);
    EXPECT_EQ(fill->FillAmount(), 0);
}

// The three looks fall into one round: the shine passes the middle at about 0.4 seconds, rests at
// 320 by 0.8, and is back on the left by 1.0.
TEST_F(Bar, SweepsItsShineAcrossAndPausesBetween) {
    RunSeconds(0.4);
    EXPECT_NEAR(shine->AnchoredPosition().x, 0, 40);
    RunSeconds(0.4);
    EXPECT_EQ(shine->AnchoredPosition().x, 320) << "It waits at the end.";
    RunSeconds(0.2);
    EXPECT_LT(shine->AnchoredPosition().x, -200) << "And starts again.";
}

// A start-up that is over before the screen begins.
class FinishedStartUp final : public Framework::IOrbinFrameworkInitializer {
public:
    bool IsReady() const override { return true; }
    const Observable<float>& Progress() const override { return _progress; }
    const Observable<std::optional<std::string>>& CurrentLoadingInfo() const override { return _info; }
    Task<> Init() override { return CompletedTask(); }
    void OnDispose() override {}

private:
    // Progress stands at 1 from the start, in keeping with IsReady.
    Observable<float> _progress{1};
    Observable<std::optional<std::string>> _info;
};

// Puts a loading screen into a scene whose container holds the finished start-up, the gateway, the
// configs and a signal bus. The screen itself is spawned by the tests, after these bindings have
// been made.
class Handover : public Testing::EngineTest {
protected:
    // Takes options so that a derived fixture can start the engine on an asset folder of its own.
    explicit Handover(RuntimeOptions options = DefaultOptions()) : EngineTest(std::move(options)) {
        RegisterSamplesTypes(Engine().Types());
        Container& container = GetScene().GetContainer();
        container.BindInstance<Framework::IOrbinFrameworkInitializer>(startUp);
        container.BindInstance<Framework::IOrbinFrameworkGateway>(gateway);
        container.BindInstance(configs);
        SignalBus& bus = SignalBus::Install(container);
        // The signal is declared on the bus before anything subscribes to it or fires it. The
        // counter then shows whether the hand-over reached the signal, and how often.
        bus.Declare<Framework::SceneLoadSignal>();
        _fired = bus.Subscribe<Framework::SceneLoadSignal>([this] { ++signals; });
    }

    // The doubled braces are literal ones for fmt; the single pair takes the name of the scene.
    // The handler sits beside the CanvasGroup, whose alpha tells the tests whether the screen is
    // still up.
    SceneObject& SpawnScreen(std::string_view sceneToLoad) {
        return Spawn(fmt::format(R"({{"components": {{"CanvasGroup": {{}},
            "LoadingSceneHandler": {{"sceneToLoad": "{}", "loadingText": "Message"}}}}, "children": [
            {{"name": "Bar", "components": {{"ProgressBar": {{"filler": "Fill"}}}}, "children": [
                {{"name": "Fill", "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}},
            {{"name": "Message", "components": {{"RectTransform": {{}}, "Text": {{}}}}}}]}})",
                                 sceneToLoad));
    }

    FinishedStartUp startUp;
    Testing::GatewayWithAds gateway;
    std::shared_ptr<Framework::OrbinFrameworkConfigs> configs = std::make_shared<Framework::OrbinFrameworkConfigs>();
    int signals = 0;

private:
    Subscription _fired;
};

TEST_F(Handover, AGameSceneThatFailsToLoadEndsTheSwitchWithTheScreenStillUp) {
    const SceneObject& screen = SpawnScreen("Nowhere");
    RunSeconds(2);
    // The failed load surfaces as one unhandled error. Taking it here both counts it and shows
    // that the failure wasn't swallowed.
    EXPECT_EQ(TakeUnhandledErrors(), 1);
    EXPECT_EQ(screen.Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(signals, 0) << "The post-load phase must not run without a game scene.";
}

/// Scene files, written before the engine starts on their folder.
struct SceneFiles {
    // The members are initialized before this body, so the folder and the list are ready when the
    // files are written.
    SceneFiles() {
        for (const std::string& scene : list)
            folder.Write(scene, "{}");
    }

    Testing::TemporaryFolder folder;
    std::vector<std::string> list{"Loading.json", "Game.json", "Credits.json"};
};

// A project of three scenes, of which the screen loads only the second.
class ThreeScenes : private SceneFiles, public Handover {
protected:
    // SceneFiles stands first among the bases, so its folder exists and is filled before Handover
    // starts the engine on it. With the bases swapped, the engine would be given a folder not yet
    // constructed.
    ThreeScenes() : Handover(InFolder(folder)) {
        ProjectSettings project;
        project.scenes = list;
        Engine().Scenes().Boot(project);
    }

    // Static, because it runs while the arguments of the base are being made, before there is a
    // fixture to call it on.
    static RuntimeOptions InFolder(const Testing::TemporaryFolder& folder) {
        RuntimeOptions options = DefaultOptions();
        options.assetFolder = folder.Path();
        return options;
    }
};

TEST_F(ThreeScenes, TheScreenWaitsForTheSceneItLoadsAndForNoOther) {
    const SceneObject& screen = SpawnScreen("Game");
    RunSeconds(2);
    EXPECT_TRUE(Engine().Scenes().FindLoaded("Game"));
    // Credits is a scene of the same project with a file of its own, so its absence shows that the
    // screen left it alone.
    EXPECT_FALSE(Engine().Scenes().FindLoaded("Credits"));
    // The successful counterpart of the failed load: the signal fires once and the screen has
    // faded out completely.
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(screen.Require<CanvasGroup>().Alpha(), 0);
}

class OfflineStart : public Testing::GameTest {};

TEST_F(OfflineStart, FillsTheBarWithoutGoingBackAndHandsOverToTheGame) {
    Restart(OfflineOptions());
    StartGame(Engine());
    ASSERT_TRUE(Engine().Scenes().FindLoaded("LoadingScene"));
    SceneObject& screen = *Engine().Scenes().FindLoaded("LoadingScene")->Objects().front();
    const Image& bar = screen.FindChild("Bar/Track/Fill")->Require<Image>();
    const SceneObject& message = *screen.FindChild("Message");
    float shown = 0;
    // Starts as true, so the check after the loop can pass only if the message was really seen
    // switched off.
    bool messageShown = true;
    // The bar and the message belong to the loading scene, so the loop asks whether the scene is
    // still loaded before it reads them again. The values are copied, which lets the last ones be
    // checked after the scene has gone.
    while (Engine().Scenes().FindLoaded("LoadingScene")) {
        // Compares each frame with the one before: the fill may stand still but may not fall back,
        // even where one loading phase follows another.
        EXPECT_GE(bar.FillAmount(), shown);
        shown = bar.FillAmount();
        messageShown = message.IsActiveSelf();
        RunFrames();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(messageShown) << "Loading messages are off by default.";
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(GetScene().GetContainer().Resolve<Framework::IOrbinFrameworkInitializer>().IsReady());
}

class LoadingScene : public Testing::BackendTest {
protected:
    /// Starts the game with these ads and accepts the dialogs until the game scene has been loaded.
    [[nodiscard]] bool StartUntilMainScene(Framework::IAdProvider& ads) {
        // The order matters: the engine must run before there is a container to bind the ads in,
        // and they must be bound before the game starts and looks for a provider.
        StartEngine();
        GetScene().GetContainer().BindInstance<Framework::IAdProvider>(ads);
        StartGame(Engine());
        // The condition is tried again and again, and each time it also accepts a dialog that may
        // be in the way. The result tells whether the main scene was loaded in time.
        return RunUntil([this] {
            AcceptDialog();
            return Engine().Scenes().FindLoaded("MainScene");
        });
    }
};

// Stands for an ad that is shown for the given time and then reports success.
Task<bool> FinishAfter(double seconds) {
    co_await Delay(seconds);
    co_return true;
}

TEST_F(LoadingScene, WaitsForTheColdStartAdAndFadesOutWhenItIsOver) {
    NiceMock<Testing::MockAdProvider> ads;
    bool showable = false;
    ON_CALL(ads, WillShowAppOpen(AppOpenPlacement::ColdStart)).WillByDefault(Return(true));
    // The lambda reads the variable at each call, so the test can make the ad showable later by
    // setting it.
    ON_CALL(ads, CanShowAppOpen(AppOpenPlacement::ColdStart, "")).WillByDefault([&] { return showable; });
    EXPECT_CALL(ads, ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", _)).WillOnce([](auto, auto, auto) {
        return FinishAfter(2);
    });
    ASSERT_TRUE(StartUntilMainScene(ads));

    // Three seconds stay below the limit of five after which the screen gives up on the ad.
    RunSeconds(3);
    const Scene* loading = Engine().Scenes().FindLoaded("LoadingScene");
    ASSERT_TRUE(loading) << "It waits for the ad to become showable.";
    const auto& fade = loading->Objects().front()->Require<CanvasGroup>();
    showable = true;
    // The ad lasts 2 seconds. At 1.5 it still runs and the screen is opaque; 0.75 more make 2.25,
    // and the fade has begun.
    RunSeconds(1.5);
    EXPECT_EQ(fade.Alpha(), 1) << "The ad is showing.";
    RunSeconds(0.75);
    EXPECT_LT(fade.Alpha(), 1) << "The ad is over.";
    EXPECT_TRUE(RunUntil([this] { return IsPlaying(); }, 1));
    Restart(DefaultOptions()); // Before the ads go.
}

TEST_F(LoadingScene, GivesUpOnAnAdThatDoesNotBecomeShowableInFiveSeconds) {
    NiceMock<Testing::MockAdProvider> ads;
    // CanShowAppOpen is left without a behaviour, so the mock returns false by default: an ad is
    // announced but never becomes showable.
    ON_CALL(ads, WillShowAppOpen(AppOpenPlacement::ColdStart)).WillByDefault(Return(true));
    EXPECT_CALL(ads, ShowAppOpen).Times(0);
    ASSERT_TRUE(StartUntilMainScene(ads));
    // The limit is caught from both sides: at 4.5 seconds the screen still waits, and within the
    // next 2 the game must be playing.
    RunSeconds(4.5);
    EXPECT_TRUE(Engine().Scenes().FindLoaded("LoadingScene"));
    EXPECT_TRUE(RunUntil([this] { return IsPlaying(); }, 2));
    // The provider is a local of the test and goes before the fixture does, so the engine that was
    // bound to it is replaced first.
    Restart(DefaultOptions());
}

} // namespace
} // namespace Quorvane::LoadingScreen
