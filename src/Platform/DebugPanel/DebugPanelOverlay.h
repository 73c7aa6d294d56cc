// Draws the debug panel over the game with Dear ImGui. F1 opens and closes it. While it is open, what it is under the
// finger takes the touches and keys; the rest go to the game.
#pragma once

#include "Engine/Application/WindowOverlay.h"
#include "Engine/Core/Subscription.h"

#include <functional>
#include <vector>

namespace Quorvane {
class Runtime;
class Window;
} // namespace Quorvane

namespace Quorvane::Platform {

class DebugPanel;
struct DebugOption;

class DebugPanelOverlay final : public WindowOverlay {
public:
    DebugPanelOverlay(Runtime& runtime, DebugPanel& panel, Window& window);
    ~DebugPanelOverlay() override;
    DebugPanelOverlay(const DebugPanelOverlay&) = delete;
    DebugPanelOverlay& operator=(const DebugPanelOverlay&) = delete;

    bool TakeEvent(const SDL_Event& event) override;
    void Draw() override;

private:
    void SetOpen(bool open);
    void RenderWithoutSampler();
    void DrawOptions();
    void DrawOption(const DebugOption& option);
    /// What the player asks for in a frame's drawing is done in the next update, where game code may run.
    void Later(std::function<void()> work) { _pending.push_back(std::move(work)); }
    void RunPending();

    DebugPanel& _panel;
    Window& _window;
    std::vector<std::function<void()>> _pending;
    Subscription _updating;
};

} // namespace Quorvane::Platform
