/*
 * Feeds raw touch, mouse and key events to the input system and checks which finger events each
 * frame raises. The fixture subscribes to down, update and up, and Frame pushes events, runs one
 * frame and returns what was heard as one line. In "up0@4!" the finger is 0, x is 4 and the mark
 * means cancelled.
 */
#include "Engine/Application/Application.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

using enum TouchEvent::Phase;

class InputTest : public Testing::EngineTest {
protected:
    InputTest() {
        Listen(input.FingerDown(), "down");
        Listen(input.FingerUpdate(), "update");
        Listen(input.FingerUp(), "up");
    }

    /// What one frame raises, each as name, finger and x.
    std::string Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            input.Push(event);
        RunFrames();
        // Takes the list and leaves it empty, so each call reports its own frame alone.
        return fmt::to_string(fmt::join(std::exchange(_heard, {}), " "));
    }

    static InputEvent Touch(TouchEvent::Phase phase, int finger, float x) { return TouchEvent{phase, finger, {x, 0}}; }

    Input& input = Get<Input>();

private:
    // Keeps the bare pointer, so the name must outlive the subscription, as a string literal does.
    void Listen(const Event<const Finger&>& event, const char* name) {
        _listening.Keep(event.Subscribe([this, name](const Finger& finger) {
            _heard.push_back(
                fmt::format("{}{}@{}{}", name, finger.id, finger.screenPosition.x, finger.cancelled ? "!" : ""));
        }));
    }

    std::vector<std::string> _heard;
    // Declared after the list that the callbacks write to, and so destroyed before it.
    Object _listening;
};

TEST_F(InputTest, UpdatesOnceInEveryFrameOfATouch) {
    EXPECT_EQ(Frame({Touch(Down, 0, 1), Touch(Move, 0, 2), Touch(Move, 0, 3)}), "down0@1 update0@3");
    // A resting finger still gets its update, at its last place.
    EXPECT_EQ(Frame(), "update0@3");
    EXPECT_EQ(Frame({Touch(Up, 0, 4)}), "update0@4 up0@4");
    EXPECT_EQ(Frame({Touch(Move, 0, 5), Touch(Up, 0, 5)}), "");
}

TEST_F(InputTest, LosesNothingWithinOneFrame) {
    // The mouse acts as finger -1. A second Down for finger 0 without an Up cancels the first
    // touch at x = 1 before a new one starts at x = 2.
    EXPECT_EQ(Frame({MouseMoveEvent{{7, 0}}, MouseButtonEvent{MouseButton::Left, true},
                     MouseButtonEvent{MouseButton::Left, false}, KeyEvent{Key::A, true}, KeyEvent{Key::A, false},
                     Touch(Down, 0, 1), Touch(Down, 0, 2)}),
              "down-1@7 update-1@7 up-1@7 down0@1 update0@1! up0@1! down0@2 update0@2");
    EXPECT_TRUE(input.WentDown(MouseButton::Left) && input.WentUp(MouseButton::Left) && input.WentDown(Key::A));
    Frame();
    EXPECT_FALSE(input.WentDown(MouseButton::Left) || input.WentUp(Key::A) || input.IsHeld(Key::A));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
    input.SetMultiTouchEnabled(false);
    EXPECT_EQ(Frame({Touch(Down, 0, 1), Touch(Down, 1, 2)}), "down0@1 update0@1");
    // Finger 1 stays ignored although finger 0 has lifted: it went down while multi-touch was off.
    EXPECT_EQ(Frame({Touch(Up, 0, 1), Touch(Move, 1, 3), Touch(Up, 1, 3)}), "update0@1 up0@1");
    input.SetMultiTouchEnabled(true);
    EXPECT_EQ(Frame({Touch(Down, 0, 1), Touch(Down, 1, 2)}), "down0@1 down1@2 update0@1 update1@2");
}

TEST_F(InputTest, LosingFocusOrPausingLiftsTheFinger) {
    auto& application = Get<Application>();
    Frame({MouseButtonEvent{MouseButton::Left, true}});
    application.SetFocused(false);
    EXPECT_EQ(Frame(), "update-1@0! up-1@0!");
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));

    Frame({Touch(Down, 0, 1)});
    application.SetPaused(true);
    // Nothing is raised during the pause. Finger 0 is cancelled in the first frame afterwards, and
    // the touch of finger 1 is never heard of.
    EXPECT_EQ(Frame({Touch(Down, 1, 2)}), "");
    application.SetPaused(false);
    EXPECT_EQ(Frame(), "update0@1! up0@1!");
}

} // namespace
} // namespace Quorvane
