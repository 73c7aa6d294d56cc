// The update check inside the shipped start-up, with a remote configuration that publishes a newer version.
#include "Engine/Core/Files.h"
#include "Engine/Serialization/Json.h"
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Popups/OrbinPopupHandler.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "Support/Touches.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

class ForceUpdateStartUp : public Testing::BackendTest {
protected:
    /// The game runs 1.0.0; the configuration publishes 1.10.
    void StartWithNewerVersion(bool forced) {
        // Starting from the shipped file and changing three values keeps the rest of start-up as
        // players get it.
        Json configuration = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/configuration.json"));
        configuration["OrbinFrameworkConfigData"]["latestAppVersion"] = "1.10";
        configuration["OrbinFrameworkConfigData"]["showUpdatePopup"] = true;
        configuration["OrbinFrameworkConfigData"]["forceToUpdate"] = forced;
        // The backend needs the text before the engine and the game start, so that the start-up
        // under test already finds the newer version.
        backend.SetConfiguration(configuration.dump());
        StartEngine();
        StartGame(Engine());
    }

    bool UpdatePopupShows() { return Service<OrbinPopupHandler>().GetActivePopup<ForceUpdatePopup>() != nullptr; }
};

TEST_F(ForceUpdateStartUp, AForcedUpdateHoldsStartUp) {
    StartWithNewerVersion(true);
    ASSERT_TRUE(RunUntil([this] { return UpdatePopupShows(); }, 30));
    // Here the wait is meant to run out: the game must still not have started after 20 more
    // seconds.
    EXPECT_FALSE(RunUntil([this] { return HasStarted(); }, 20));
    EXPECT_TRUE(UpdatePopupShows());
    EXPECT_FALSE(Service<IOrbinFrameworkGateway>().IsReady());
    // Tap gives false when there is no such button to hit, so a forced update offers no way to put
    // it off.
    EXPECT_FALSE(Testing::Tap("Later"));
}

TEST_F(ForceUpdateStartUp, AnOptionalUpdateLetsStartUpGoOnOnceItIsPutOff) {
    StartWithNewerVersion(false);
    ASSERT_TRUE(RunUntil([this] { return UpdatePopupShows(); }, 30));
    RunSeconds(3);
    EXPECT_FALSE(HasStarted()) << "Start-up waits for the popup.";
    ASSERT_TRUE(Testing::Tap("Later"));
    // The predicate also acts: it accepts a dialog at every check, since others may stand between
    // the popup and play.
    EXPECT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
    EXPECT_FALSE(UpdatePopupShows());
}

} // namespace
} // namespace Quorvane::Framework
