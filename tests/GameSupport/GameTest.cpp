/*
 * Starts the whole game in a test engine and runs it until the game scene has taken over. The
 * other helpers build on that state: they ask whether it has been reached, find the scene or tap a
 * dialog, and the options they share keep the engine offline.
 */
#include "GameSupport/GameTest.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Game.h"
#include "Support/Touches.h"

namespace Quorvane::Testing {

void GameTest::Boot(const std::function<void()>& prepare, RuntimeOptions options) {
    Restart(std::move(options));
    if (prepare) {
        // The preparation may load the game's own assets, so the game is registered before it.
        RegisterGame(Engine());
        prepare();
    }
    StartGame(Engine());
    Engine().GetLog().SetFilter(LogType::Log);
    EXPECT_TRUE(RunUntil([this] { return HasStarted(); })) << "The game did not start.";
}

bool GameTest::HasStarted() {
    const SceneManager& scenes = Engine().Scenes();
    // Both scenes can be loaded for a while, so the game scene alone is not enough.
    return scenes.FindLoaded("MainScene") && !scenes.FindLoaded("LoadingScene");
}

bool GameTest::IsPlaying() {
    // HasStarted comes first because GameScene throws while the scene is not open.
    return HasStarted() && GameScene().GetContainer().Resolve<ILevelService>().CurrentLevel();
}

void GameTest::AcceptDialog() {
    // The result is dropped because having no dialog to tap is no failure.
    static_cast<void>(Tap("DialogConfirm"));
}

RuntimeOptions GameTest::OfflineOptions() {
    RuntimeOptions options = DefaultOptions();
    options.offline = true;
    return options;
}

RuntimeOptions GameTest::SavingTo(const TemporaryFolder& folder) {
    RuntimeOptions options = OfflineOptions();
    options.dataFolder = folder.Path();
    return options;
}

Scene& GameTest::GameScene() {
    Scene* scene = Engine().Scenes().FindLoaded("MainScene");
    if (!scene)
        throw InvalidOperationError("The game scene is not open.");
    return *scene;
}

} // namespace Quorvane::Testing
