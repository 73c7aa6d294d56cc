// An OpenGL ES 3.0 context that needs neither a window nor a display. It is current while it lives.
// A process has one at a time.
#pragma once

#include "Engine/Math/Math.h"

#include <memory>

namespace Quorvane {

class OffscreenContext {
public:
    /// `size` is that of its own framebuffer, which captures do not use. Throws Error when the machine has no driver.
    explicit OffscreenContext(Vector2Int size = {1, 1});

    /// Waits until all that was drawn is done.
    void Finish() const;

private:
    std::unique_ptr<void, void (*)(void*)> _display;
};

} // namespace Quorvane
