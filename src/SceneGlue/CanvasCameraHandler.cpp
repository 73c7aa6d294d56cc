/*
 * Passes the injected camera to the canvas once, at creation; a canvas set after that is only
 * remembered.
 */
#include "SceneGlue/CanvasCameraHandler.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Quorvane {

void CanvasCameraHandler::Inject(Injector& injector) {
    injector.FillWithId(_uiCamera, "UICamera");
}

Canvas& CanvasCameraHandler::GetCanvas() {
    // Looked up only when needed, so a canvas set beforehand spares the object from having its
    // own.
    if (!_canvas)
        _canvas = &Owner().Require<Canvas>();
    return *_canvas;
}

void CanvasCameraHandler::SetCanvas(Canvas& canvas) {
    _canvas = &canvas;
}

void CanvasCameraHandler::OnCreate() {
    GetCanvas().SetWorldCamera(_uiCamera.Get());
}

} // namespace Quorvane
