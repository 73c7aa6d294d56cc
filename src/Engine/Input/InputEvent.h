// What devices report, before it is given any meaning. Positions are screen pixels from the bottom left corner.
#pragma once

#include "Engine/Math/Math.h"

#include <variant>

namespace Quorvane {

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down,
};
// clang-format on

struct TouchEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = 0; ///< Any number from 0 up that no other finger on the screen has.
    Vector2 position{0};
};

struct MouseMoveEvent {
    Vector2 position{0};
};

/// Happens where the mouse last moved to.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct WheelEvent {
    Vector2 notches{0}; ///< Positive y is away from the user.
};

struct KeyEvent {
    Key key = Key::A;
    bool down = false;
};

/// The device will not see the end of what is held now.
struct ReleaseAllEvent {};

using InputEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, ReleaseAllEvent>;

} // namespace Quorvane
