#include "GameSupport/GameTest.h"

#include "Engine/Scene/SceneManager.h"
#include "Game/Game.h"

namespace Quorvane::Testing {

void GameTest::Boot(const std::function<void()>& prepare, RuntimeOptions options) {
    Restart(std::move(options));
    if (prepare) {
        RegisterGame(Engine());
        prepare();
    }
    StartGame(Engine());
    Engine().GetLog().SetFilter(LogType::Log);
    RunFrames();
}

RuntimeOptions GameTest::SavingTo(const TemporaryFolder& folder) {
    RuntimeOptions options = DefaultOptions();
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
