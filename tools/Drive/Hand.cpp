/*
 * Plays one finger by pushing a touch event and then running the frame that takes it, so each
 * event has a frame to itself.
 */
#include "Drive/Hand.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"

#include <algorithm>

namespace Quorvane {

void Hand::Press(Vector2 point) {
    Touch(TouchEvent::Phase::Down, point);
}

void Hand::MoveTo(Vector2 point, double seconds) {
    const Vector2 from = _point;
    // Counted at 60 frames a second and rounded: 0.05 s gives 3. At least one frame is run, so the
    // end point is always reached.
    const int frames = std::max(SaturatingCast<int>(seconds * 60 + 0.5), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Touch(TouchEvent::Phase::Move, Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
}

void Hand::Lift() {
    Touch(TouchEvent::Phase::Up, _point);
}

void Hand::Tap(Vector2 point) {
    Press(point);
    Rest(0.05);
    Lift();
}

void Hand::Touch(TouchEvent::Phase phase, Vector2 point) {
    _point = point;
    _engine.Get<Input>().Push(TouchEvent{.phase = phase, .position = point});
    _engine.RunFrame();
}

} // namespace Quorvane
