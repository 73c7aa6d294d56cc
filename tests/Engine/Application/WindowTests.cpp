#include "Engine/Application/Application.h"
#include "Engine/Application/Window.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"

#include <SDL.h>

namespace Quorvane {
namespace {

using WindowTest = Testing::EngineTest;

void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST_F(WindowTest, TurnsTheDesktopsEventsIntoFingersAndTheApplicationsLife) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine().Add<Window>(Engine(), "Test");
    RunFrames();
    const Application& application = Get<Application>();
    std::vector<Vector2> lifted;
    const Subscription listening =
        Get<Input>().FingerUp().Subscribe([&](const Finger& finger) { lifted.push_back(finger.screenPosition); });

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    RunFrames();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFrames();
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_LT(glm::distance(lifted[0], Vector2(10.5f, 939.5f)), 0.01f);

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    RunFrames();
    EXPECT_TRUE(application.IsPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    Send({.drop = {.type = SDL_DROPTEXT, .file = SDL_strdup("tuppence://open?a=b")}});
    Send({.type = SDL_QUIT});
    RunFrames();
    EXPECT_FALSE(application.IsPaused());
    EXPECT_EQ(application.LaunchUrl(), "tuppence://open?a=b");
    EXPECT_EQ(application.ExitCode(), 0);
}

} // namespace
} // namespace Quorvane
