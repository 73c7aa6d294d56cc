// Touches for tests. They enter where a real finger's do, and each call runs one frame.
#pragma once

#include "Engine/Input/InputEvent.h"

#include <string_view>

namespace Quorvane::Testing {

void Touch(TouchEvent::Phase phase, Vector2 screenPoint);
void TapAt(Vector2 screenPoint);
/// False when nothing of that name or text can be pressed.
[[nodiscard]] bool Tap(std::string_view nameOrText);

} // namespace Quorvane::Testing
