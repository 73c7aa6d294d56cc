/*
 * Opens an SDL window with an OpenGL ES context and shows what has been drawn to it. The order of
 * the members matters: video starts before the window and context are made, and on destruction the
 * context goes first, then the window, then video. A constructor that throws still releases the
 * members already built, so a failed start leaves nothing open.
 */
#include "Engine/Application/GlSurface.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Bitmap.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {
namespace {

// SDL falls back to a driver that shows nothing, which is only right when somebody asked for it.
bool FellBackToNoDisplay() {
    // SDL names no driver, and returns null, until video has started; _video is built before this
    // is called.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Shrinks by height and keeps the proportions. On a desktop with 1040 usable points, 1080 by 1920
// becomes 992 high (1040 - 48) and 1080 * 992 / 1920 = 558 wide. Multiplying before dividing keeps
// the integer division from losing the ratio.
Vector2Int FitToDesktop(Vector2Int size) {
    constexpr int TitleBarAllowance = 48;
    SDL_Rect desktop{};
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || SDL_GetDisplayUsableBounds(0, &desktop) != 0 ||
        size.y <= desktop.h)
        return size;
    const int height = std::max(desktop.h - TitleBarAllowance, 1);
    return {std::max(size.x * height / size.y, 1), height};
}

} // namespace

GlSurface::Video::Video() {
    // The hints come before the start of video, as SDL reads some of them only then. Left alone,
    // SDL would keep the screen saver off from the start.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would also make mouse events out of touches, and the input would get each
    // touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw InvalidOperationError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const std::string& title, Vector2Int size) {
    if (FellBackToNoDisplay())
        throw InvalidOperationError("There is no display to open a window on.");
    Open(title, FitToDesktop(size));
    // The minimum is never above the size asked for: a request for 100 by 200 keeps 100 by 200 as
    // its minimum.
    SDL_SetWindowMinimumSize(Handle(), std::min(size.x, 180), std::min(size.y, 320));
    // Makes Present wait for the display's refresh. It acts on the current context, so it must
    // follow Open.
    SDL_GL_SetSwapInterval(1);
}

GlSurface::~GlSurface() = default;

Vector2Int GlSurface::PixelSize() const {
    Vector2Int size{};
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

Vector2Int GlSurface::PointSize() const {
    Vector2Int size{};
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    // At least one by one, because Window::ToScreen divides by it.
    return glm::max(size, 1);
}

void GlSurface::Present() const {
    SDL_GL_SwapWindow(Handle());
}

void GlSurface::SetIcon(const Bitmap& icon) const {
    if (icon.Format() != PixelFormat::Rgba)
        throw ArgumentError("A window's icon needs colours.", "icon");
    // SDL wants the top row first, where a bitmap has the bottom one.
    const Vector2Int size = icon.Size();
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> topFirst(icon.Bytes().size());
    // With three rows, row 0 of the copy comes from row 2 of the bitmap.
    for (int row = 0; row < size.y; ++row)
        std::ranges::copy(icon.Bytes().subspan(static_cast<std::size_t>(size.y - 1 - row) * stride, stride),
                          topFirst.begin() + static_cast<std::ptrdiff_t>(row * stride));
    // The surface borrows the pixels without copying them, so topFirst must outlive it; being
    // declared earlier, it is destroyed later.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), size.x, size.y, 32, static_cast<int>(stride),
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(Handle(), surface.get());
}

void GlSurface::Open(const std::string& title, Vector2Int size) {
    // The attributes must be set before the window is created, since its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    constexpr int Centered = SDL_WINDOWPOS_CENTERED;
    _window = {SDL_CreateWindow(title.c_str(), Centered, Centered, size.x, size.y, Flags), &SDL_DestroyWindow};
    if (_window)
        _context = {SDL_GL_CreateContext(Handle()), &SDL_GL_DeleteContext};
    // Without a window the context stays null too, so this one test catches both failures.
    if (!_context)
        throw InvalidOperationError(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
}

} // namespace Quorvane
