/*
 * Joins the SDL window to the runtime: the device phase polls events and the draw phase shows a
 * frame. Each event goes to the application first, then to the overlay, which may keep it, and
 * last to the input, which gets none while the application is paused. Positions are turned from
 * SDL's, counted from the top, into screen pixels counted from the bottom. The window is also the
 * application's host for as long as it exists.
 */
#include "Engine/Application/Window.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/RenderSystem.h"

#include <SDL.h>

namespace Quorvane {
namespace {

using SdlText = std::unique_ptr<char, void (*)(void*)>;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Counts from the start of a row, so SDLK_c is Key::A + 2. The letters, digits and function
    // keys in Key must therefore stay consecutive and in SDL's order.
    const auto inRow = [&](Key first, SDL_Keycode firstCode) {
        return Key(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDLK_a && code <= SDLK_z)
        return inRow(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return inRow(Key::Digit0, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return inRow(Key::F1, SDLK_F1);
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

TouchEvent::Phase PhaseOf(Uint32 type) {
    using enum TouchEvent::Phase;
    // Move stands for whatever is neither down nor up, so only finger events may be passed in.
    return type == SDL_FINGERDOWN ? Down : type == SDL_FINGERUP ? Up : Move;
}

} // namespace

// The surface comes before the renderer, so that a GL context is current when the renderer is
// built. The subscriptions come last and so end first on destruction, before anything that Poll
// and Draw use is gone.
Window::Window(Runtime& runtime, const std::string& title)
    : _application(runtime.Get<Application>()),
      _screen(runtime.Get<Screen>()),
      _input(runtime.Get<Input>()),
      _renderSystem(runtime.Get<RenderSystem>()),
      _surface(title, _screen.Size()),
      _renderer(runtime.Options().assetFolder),
      _polling(runtime.OnPhase(Phase::Devices, [this] { Poll(); })),
      _drawing(runtime.OnPhase(Phase::Draw, [this] { Draw(); })) {
    SDL_StopTextInput();
    // The surface may have been shrunk to fit the desktop, or have more pixels than points, so the
    // screen's size is read back from it.
    MeasureScreen();
    _application.SetHost(this);
}

Window::~Window() {
    // The application holds a bare pointer to this window and must not be left with it.
    _application.SetHost(nullptr);
}

bool Window::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string Window::Clipboard() const {
    // SDL hands over a copy that the caller must free.
    const SdlText text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetKeepsScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Comes before the overlay and the pause check: were restoring the window held back by
        // either, the application could stay paused for good.
        TakeApplicationEvent(event);
        if (_overlay && _overlay->TakeEvent(event))
            continue;
        // Asked anew for each event, since an earlier one in the same loop may have paused or
        // resumed the application.
        if (!_application.IsPaused())
            TakeInputEvent(event);
    }
}

void Window::TakeApplicationEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return _application.Quit();
    case SDL_APP_LOWMEMORY: return _application.ReportLowMemory();
    case SDL_WINDOWEVENT: return TakeWindowEvent(event);
    // SDL allocates the dropped file's name and leaves it to the receiver to free, even when it is
    // not used.
    case SDL_DROPFILE: return SDL_free(event.drop.file);
    case SDL_DROPTEXT:
        // Only text containing "://" counts as a link; other text is freed and ignored.
        if (const SdlText text(event.drop.file, &SDL_free); SDL_strstr(text.get(), "://"))
            _application.ActivateDeepLink(text.get());
        return;
    default: return;
    }
}

void Window::TakeWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return _application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised. When nothing was paused, SetPaused raises no
    // event.
    case SDL_WINDOWEVENT_MAXIMIZED: return _application.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return _application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return _application.SetFocused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have a different density, which changes the DPI even where the size
    // stays.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureScreen();
    default: return;
    }
}

void Window::TakeInputEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return _input.Push(MouseMoveEvent{ToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEWHEEL: return _input.Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Moves the pointer first, so that the press or release happens where the button event
        // says.
        _input.Push(MouseMoveEvent{ToScreen({event.button.x, event.button.y})});
        if (const auto button = ButtonOf(event.button.button))
            _input.Push(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            _input.Push(KeyEvent{*key, event.type == SDL_KEYDOWN});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL's finger id has 64 bits; the mask keeps the low 31, so the result fits an int and is
        // not negative. Finger positions are fractions from the top: 0.25 on a screen 1920 high
        // becomes 0.75 * 1920 = 1440.
        return _input.Push(TouchEvent{PhaseOf(event.type), static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                                      Vector2(event.tfinger.x, 1 - event.tfinger.y) * Vector2(_screen.Size())});
    default: return;
    }
}

void Window::MeasureScreen() {
    _screen.SetSize(_surface.PixelSize());
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_surface.Handle()), &dpi, nullptr, nullptr) == 0;
    _screen.SetDpi(known ? dpi : 0);
}

// Aims at the middle of a point. With 400 by 800 points on 800 by 1600 pixels, (0, 0) becomes (1,
// 1599), one pixel in from the top left corner.
Vector2 Window::ToScreen(Vector2 point) const {
    const Vector2 fraction = (point + 0.5f) / Vector2(_surface.PointSize());
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(_screen.Size());
}

void Window::Draw() {
    // The overlay is drawn after the game so that it lies on top, and before Present so that both
    // show in the same frame.
    _renderer.Draw(_renderSystem.Gather());
    if (_overlay)
        _overlay->Draw();
    _surface.Present();
    ++_framesShown;
}

} // namespace Quorvane
