// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include "Engine/Math/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Quorvane {

class Bitmap;

class GlSurface {
public:
    /// A resizable window on the desktop, shrunk if need be to fit it. `size` is in the desktop's points.
    /// Throws InvalidOperationError, with one line for the player, when there is no display or no OpenGL ES.
    GlSurface(const std::string& title, Vector2Int size);
    ~GlSurface();

    SDL_Window* Handle() const { return _window.get(); }
    /// What is drawn to; on a dense display it has more pixels than the window has points.
    Vector2Int PixelSize() const;
    Vector2Int PointSize() const;
    void Present() const;
    /// Takes a copy of an RGBA bitmap.
    void SetIcon(const Bitmap& icon) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, Vector2Int size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

} // namespace Quorvane
