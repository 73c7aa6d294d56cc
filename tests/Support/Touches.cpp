/*
 * Queues touch events in the current runtime's input and runs the frame that handles them.
 */
#include "Support/Touches.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane::Testing {

void Touch(TouchEvent::Phase phase, Vector2 screenPoint) {
    Runtime::Current().Get<Input>().Push(TouchEvent{.phase = phase, .position = screenPoint});
    Runtime::Current().RunFrame();
}

void TapAt(Vector2 screenPoint) {
    // Queued without a frame of its own; Touch adds the release and runs one frame for both.
    Runtime::Current().Get<Input>().Push(TouchEvent{.position = screenPoint});
    Touch(TouchEvent::Phase::Up, screenPoint);
}

// Runs no frame when nothing is found.
bool Tap(std::string_view nameOrText) {
    const auto target = Runtime::Current().Get<UiSystem>().FindTappable(nameOrText);
    if (target)
        TapAt(target->screenPoint);
    return target.has_value();
}

} // namespace Quorvane::Testing
