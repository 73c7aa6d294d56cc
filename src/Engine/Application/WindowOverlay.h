// Something that the window draws over the game, such as a debug panel. It sees the window's events before the game.
#pragma once

union SDL_Event;

namespace Quorvane {

class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;

    /// True when the event is the overlay's own, and the game is not to have it.
    virtual bool TakeEvent(const SDL_Event& event) = 0;
    /// Called with the window's GL context current, once the game's frame is drawn.
    virtual void Draw() = 0;
};

} // namespace Quorvane
