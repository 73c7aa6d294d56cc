// The game on the desktop: draws each frame, and tells the screen, the application and the input what happens to
// the window. Minimising it is the application's pause; closing it quits; a link dropped on it is a deep link.
#pragma once

#include "Engine/Application/GlSurface.h"
#include "Engine/Application/Host.h"
#include "Engine/Application/WindowOverlay.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Rendering/Gl/GlRenderer.h"

union SDL_Event;

namespace Quorvane {

class Application;
class Input;
class RenderSystem;
class Runtime;
class Screen;

class Window final : private Host {
public:
    /// Opens at the screen's present size. Throws as GlSurface does.
    Window(Runtime& runtime, const std::string& title);
    ~Window() override;

    /// The picture that the desktop shows for the window, such as in its task bar.
    void SetIcon(const Bitmap& icon) { _surface.SetIcon(icon); }
    SDL_Window* Handle() const { return _surface.Handle(); }
    /// Null takes it away. The overlay must be taken away before it goes.
    void SetOverlay(WindowOverlay* overlay) { _overlay = overlay; }
    /// How many frames have been handed to the desktop.
    std::uint64_t FramesShown() const { return _framesShown; }

private:
    bool OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetCursorVisible(bool visible) override;
    void SetKeepsScreenAwake(bool awake) override;

    void Poll();
    void TakeApplicationEvent(const SDL_Event& event);
    void TakeWindowEvent(const SDL_Event& event);
    void TakeInputEvent(const SDL_Event& event);
    void MeasureScreen();
    /// From the window's points, counted from the top, to the screen's pixels.
    Vector2 ToScreen(Vector2 point) const;
    void Draw();

    Application& _application;
    Screen& _screen;
    Input& _input;
    RenderSystem& _renderSystem;
    GlSurface _surface;
    GlRenderer _renderer;
    WindowOverlay* _overlay = nullptr;
    std::uint64_t _framesShown = 0;
    Subscription _polling;
    Subscription _drawing;
};

} // namespace Quorvane
