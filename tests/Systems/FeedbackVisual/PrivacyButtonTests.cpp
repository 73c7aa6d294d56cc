// The settings' privacy buttons in the shipped game, on the local backend.
#include "Engine/UI/UiSystem.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Quorvane::Testing {
namespace {

using testing::Contains;
using testing::Not;

// An upper limit in seconds for waits on the backend. RunUntil returns as soon as its condition
// holds, so a quick answer costs nothing extra.
constexpr double Minutes = 600;

class PrivacyButtons : public BackendTest {
protected:
    void SetUp() override {
        StartEngine();
        StartGame(Engine());
        Engine().GetLog().SetFilter(LogType::Log);
        ASSERT_TRUE(RunUntil(
            [&] {
                // Called on each poll, because a dialog may open at any point of the start and
                // would hold up the game until it is answered.
                AcceptDialog();
                return IsPlaying();
            },
            Minutes));
        KeepSecret(Service<Framework::ISessionProvider>().Get()->GetAccessTokenString());
    }

    /// Through the settings, as the player does, until the backend has the request.
    void RequestErasure() {
        ASSERT_TRUE(Tap("Settings"));
        // The tap is itself the condition: it is tried again until the button is there, and the
        // wait ends with the first tap that lands.
        ASSERT_TRUE(RunUntil([&] { return Tap("More"); }, 5));
        ASSERT_TRUE(RunUntil([&] { return Tap("EraseData"); }, 5));
        ASSERT_TRUE(RunUntil([&] { return Tap("DialogConfirm"); }, 5)) << "Erase your data?";
        ASSERT_TRUE(RunUntil([&] { return !backend.Received("player/erase").empty(); }, Minutes));
    }

    std::vector<std::string> Texts() { return Get<UiSystem>().VisibleTexts(); }
};

TEST_F(PrivacyButtons, AnErasureRequestThatTheBackendRefusesIsTold) {
    // Set before the request goes out, so that its first answer is already the refusal.
    backend.AddFault("player/erase", {.status = 500, .body = "No."});
    RequestErasure();
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(Texts(), "Not now") == 1; }, Minutes));
    EXPECT_EQ(TimesHeard("The erasure could not be requested"), 1);
}

TEST_F(PrivacyButtons, AnErasureRequestThatAFrameworkRestartEndsIsNoFailure) {
    // The backend takes the request but never answers, which keeps it open until the restart cuts
    // it off.
    backend.AddFault("player/erase", {.silent = true});
    RequestErasure();
    Service<Framework::IOrbinFrameworkGateway>().Restart();
    EXPECT_EQ(TimesHeard("The erasure could not be requested"), 0);
    EXPECT_THAT(Texts(), Not(Contains("Not now")));
    // Looks again a frame later, in case the cancelled request reports its end only then.
    RunFrames();
    EXPECT_THAT(Texts(), Not(Contains("Not now")));
    backend.ClearFaults();
}

} // namespace
} // namespace Quorvane::Testing
