/*
 * Makes each configured canvas on first request and hands out the same one until it is destroyed.
 */
#include "Systems/FeedbackVisual/PanelSystem/CanvasHandler.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"

namespace Quorvane::PanelSystem {

Canvas& CanvasHandler::GetCanvasWithID(const std::string& id) {
    const CanvasData* data = _settings.TryGetCanvasData(id);
    if (!data)
        throw DataError(id + " CANVAS DATA NOT FOUND");

    // Looked up only after the id is known to have data, so each key here has settings for the
    // clean-up below to read.
    Handle<Canvas>& canvas = _canvases[id];
    if (!canvas) {
        canvas = &_scene.Instantiate(data->prefab).Require<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(data->layer);
    }
    return *canvas;
}

void CanvasHandler::DestroyTemporaryCanvases() {
    for (const auto& [id, canvas] : _canvases) {
        if (canvas && _settings.TryGetCanvasData(id)->isTemporaryCanvas)
            canvas->Owner().DestroyImmediately();
    }
}

} // namespace Quorvane::PanelSystem
