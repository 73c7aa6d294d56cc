/*
 * Checks that what happens to a desktop window reaches the engine as fingers, button clicks and
 * changes in the application's life. One test has xdotool click in a virtual X server; the other
 * pushes hand-made SDL events under the offscreen driver. Both choose the video driver through the
 * environment, before the Window is built.
 */
#include "Engine/Application/Application.h"
#include "Engine/Application/Window.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Support/EngineTest.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>

namespace Quorvane {
namespace {

using WindowTest = Testing::EngineTest;

// SDL copies the event into its queue, so pointing at the parameter is enough.
void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

/// An X server without a screen, which is the process's display for as long as this lives.
class VirtualDisplay {
public:
    // The shell prints its process id and then becomes Xvfb through exec, so the id is the
    // server's own. Xvfb picks a free display and writes its number to the same pipe, and reading
    // that number waits until the server is ready.
    VirtualDisplay() : _server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 540x960x24", "r")) {
        int number = 0;
        if (!_server || std::fscanf(_server, "%d %d", &_process, &number) != 2)
            throw Error("Xvfb did not start.");
        SDL_setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        // With a display the message bus library tries to launch a bus of its own, and leaks when it does.
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // The signal has to come first: pclose waits for the server to exit, which it would not do
        // by itself.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    std::FILE* _server;
    pid_t _process = 0;
};

TEST_F(WindowTest, ARealMouseClickPressesAButton) {
    // Declared before the window, so the server outlives it.
    const VirtualDisplay display;
    const Window window(Engine(), "Test");
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}}}]})");
    bool clicked = false;
    const Subscription listening = canvas.FindInChildren<Button>()->Clicked().Subscribe([&] { clicked = true; });
    RunFrames(2);

    // The middle of the 540 by 960 screen.
    ASSERT_EQ(std::system("xdotool mousemove 270 480 click 1"), 0);

    // The click comes from another process in real time; frames run at full speed could use up the
    // wait before it arrives.
    const auto slowly = Get<Time>().HoldToRealTime();
    EXPECT_TRUE(RunUntil([&] { return clicked; }, 10));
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
    // No button-up is sent, so losing the focus has to lift the finger.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFrames();
    ASSERT_EQ(lifted.size(), 1u);
    // SDL counts y from the top and the engine from the bottom, both here at the pixel's centre:
    // 960 - 20.5 = 939.5.
    EXPECT_LT(glm::distance(lifted[0], Vector2(10.5f, 939.5f)), 0.01f);

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    RunFrames();
    EXPECT_TRUE(application.IsPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    // Dropped text belongs to whoever receives the event and is released with SDL_free, so it must
    // come from SDL's allocator.
    Send({.drop = {.type = SDL_DROPTEXT, .file = SDL_strdup("tuppence://open?a=b")}});
    Send({.type = SDL_QUIT});
    RunFrames();
    EXPECT_FALSE(application.IsPaused());
    EXPECT_EQ(application.LaunchUrl(), "tuppence://open?a=b");
    EXPECT_EQ(application.ExitCode(), 0);
}

} // namespace
} // namespace Quorvane
