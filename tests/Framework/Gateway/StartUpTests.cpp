// The whole start-up of the shipped game: stopped at any moment, and started again.
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneManager.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Startup/LoadingStepProvider.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using ::testing::ElementsAre;

// Runs the game from engine start to play and checks what interruptions and restarts leave behind.
// A test starts an engine, starts the game in it and ticks frames until play is reached, accepting
// dialogs on the way. Framework log lines go into a shared list that is counted afterwards, while
// the scene's container and objects are looked at directly.
class StartUp : public Testing::BackendTest {
protected:
    IOrbinFrameworkGateway& Gateway() { return GetScene().GetContainer().Resolve<IOrbinFrameworkGateway>(); }

    // Call it before StartGame(), or the first scene load goes uncounted. The handler shares
    // ownership of the list instead of pointing at the fixture, so it can outlive the test.
    void HearFramework() {
        OrbinLog::SetOnLog(
            [lines = _lines](std::string_view, std::string_view message) { lines->emplace_back(message); });
    }

    int TimesLogged(std::string_view message) const { return static_cast<int>(std::ranges::count(*_lines, message)); }

    int GatewayHelpers() {
        return static_cast<int>(std::ranges::count_if(
            GetScene().Objects(), [](const auto& object) { return object->Name() == "OrbinFrameworkGatewayHelper"; }));
    }

private:
    std::shared_ptr<std::vector<std::string>> _lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(StartUp, CanBeCutOffAtAnyFrame) {
    for (const bool online : {false, true}) {
        // Cuts fall at frames 0, 7, 14 and so on up to 84: 13 starts offline and 13 online.
        for (int frames = 0; frames < 90; frames += 7) {
            StartEngine(!online);
            StartGame(Engine());
            RunFrames(frames);
        }
    }
    // After 26 unfinished starts over the same data, one more has to get all the way to play.
    StartEngine();
    StartGame(Engine());
    EXPECT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
}

TEST_F(StartUp, RestartsDuringPlayAndDuringStartUpDoEverythingOnce) {
    StartEngine();
    HearFramework();
    StartGame(Engine());
    ASSERT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
    EXPECT_EQ(TimesLogged("Scene loading started"), 1);

    Gateway().Restart();
    // Three frames on, the gateway is not ready yet, so the second restart lands inside the
    // start-up begun by the first.
    RunFrames(3);
    EXPECT_FALSE(Gateway().IsReady());
    Gateway().Restart();
    ASSERT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
    EXPECT_TRUE(Gateway().IsReady());
    EXPECT_EQ(GatewayHelpers(), 1);
    EXPECT_EQ(TimesLogged("Scene loading started"), 2) << "Each load of the game scene runs the post-load phase once.";
    EXPECT_EQ(Engine().Scenes().Loaded().size(), 1);
}

// The root installer's rows come in a fixed order, and the container keeps it: the disposer and the add-on steps of
// start-up follow it.
TEST_F(StartUp, TheAddOnsAndTheDisposablesFollowTheRootInstallersRows) {
    StartEngine();
    StartGame(Engine());
    Container& container = GetScene().GetContainer();
    std::vector<std::string> addons;
    for (const LoadingStep& step : container.Resolve<ILoadingStepProvider>().GetLoadingSteps()) {
        // Other steps are left out, so only the order among the add-ons is fixed here.
        if (step.name.starts_with("addon:"))
            addons.push_back(step.name);
    }
    EXPECT_THAT(addons, ElementsAre("addon:RatingService", "addon:HalvexLiveOpsCalendar", "addon:HalvexBillingService",
                                    "addon:MediationAdService", "addon:MobileSdkBootstrap"));
    std::vector<std::string> disposables;
    for (const IOrbinFrameworkDisposable* disposable : container.ResolveAll<IOrbinFrameworkDisposable>())
        disposables.push_back(ShortTypeName(typeid(*disposable)));
    // ElementsAre checks number as well as order: a new disposable needs its row here.
    EXPECT_THAT(disposables,
                ElementsAre("RatingService", "DeepLinkService", "OptimizationService", "PrivacyProvider",
                            "HalvexHandler", "HalvexAnalyticsService", "HalvexLiveOpsCalendar", "HalvexBillingService",
                            "HalvexStorageService", "MediationAdService", "MobileSdkBootstrap", "ForceUpdateService"));
}

} // namespace
} // namespace Quorvane::Framework
