// A finger on the screen. Its touches enter where a real one's do, and it runs the frames that they take.
#pragma once

#include "Engine/Input/InputEvent.h"

namespace Quorvane {

class Runtime;

class Hand {
public:
    explicit Hand(Runtime& engine) : _engine(engine) {}

    void Press(Vector2 point);
    /// In a straight line, at an even pace.
    void MoveTo(Vector2 point, double seconds);
    void Rest(double seconds) { MoveTo(_point, seconds); }
    void Lift();
    void Tap(Vector2 point);

private:
    void Touch(TouchEvent::Phase phase, Vector2 point);

    Runtime& _engine;
    Vector2 _point{0};
};

} // namespace Quorvane
