#include "SceneGlue/CanvasCameraHandler.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Quorvane {

void CanvasCameraHandler::Inject(Injector& injector) {
    injector.FillWithId(_uiCamera, "UICamera");
}

void CanvasCameraHandler::OnCreate() {
    Owner().Require<Canvas>().SetWorldCamera(_uiCamera.Get());
}

} // namespace Quorvane
