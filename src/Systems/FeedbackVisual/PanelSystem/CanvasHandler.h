/*
 * Declares the keeper of scene canvases, which finds settings by id and remembers what it
 * instantiated.
 */
#pragma once

#include "Systems/FeedbackVisual/PanelSystem/PanelServiceSettings.h"

#include <map>

namespace Quorvane {
class Scene;
}

namespace Quorvane::PanelSystem {

class CanvasHandler final : public ICanvasHandler {
public:
    CanvasHandler(const PanelServiceSettings& settings, Scene& scene) : _settings(settings), _scene(scene) {}

    Canvas& GetCanvasWithID(const std::string& id) override;
    void DestroyTemporaryCanvases() override;

private:
    const PanelServiceSettings& _settings;
    Scene& _scene;
    // A handle turns empty once its canvas is destroyed, and the next request fills it again.
    std::map<std::string, Handle<Canvas>> _canvases;
};

} // namespace Quorvane::PanelSystem
