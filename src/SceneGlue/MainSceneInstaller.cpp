/*
 * Reads the scene's cameras and canvas from data and binds them in the container next to the
 * shared services. The three handles are dereferenced during installation, so the data must fill
 * them all.
 */
#include "SceneGlue/MainSceneInstaller.h"

#include "ApplicationContext/Application/ApplicationService.h"
#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"

namespace Quorvane {

void MainSceneInstaller::Describe(Fields& fields) {
    fields.Add("mainCamera", _mainCamera).Add("uiCamera", _uiCamera).Add("canvas", _canvas);
}

void MainSceneInstaller::InstallBindings(Container& container) {
    SignalBus::Install(container);
    container.Bind<ApplicationService>();
    // Both cameras have the same type, so only the id tells them apart. CanvasCameraHandler and
    // CameraService ask for "UICamera" by this exact text.
    container.BindInstance(*_mainCamera).WithId("MainCamera");
    container.BindInstance(*_uiCamera).WithId("UICamera");
    container.BindInstance(*_canvas).WithId("MainSceneCanvas");
}

} // namespace Quorvane
