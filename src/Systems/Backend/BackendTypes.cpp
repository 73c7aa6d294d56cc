/*
 * Defines the installers that bind the backend services into the container, and registers them so
 * that data can name them. Services without settings get a small installer of their own, while
 * those with settings build on SystemInstaller. An installer takes effect only when its
 * InstallBindings is run with a container.
 */
#include "Engine/Injection/SignalBus.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/Backend/AnalyticSystem/AnalyticService.h"
#include "Systems/Backend/CameraSystem/CameraService.h"
#include "Systems/Backend/SaveSystem/SaveService.h"
#include "Systems/Backend/SceneSystem/SceneService.h"
#include "Systems/Backend/StopwatchSystem/ManuelStopwatch.h"
#include "Systems/Backend/StopwatchSystem/StopwatchService.h"
#include "Systems/SystemTypes.h"
#include "Systems/Tools/ServiceInstallers/OrbinServiceInstaller.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace AnalyticSystem;
using namespace CameraSystem;
using namespace SaveSystem;
using namespace SceneSystem;
using namespace StopwatchSystem;

// The service is bound with IUserPrefs as its contract, so users can depend on the interface
// alone.
class SaveServiceInstaller final : public Asset, public IServiceInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<SaveService, IUserPrefs>(); }
};

class AnalyticServiceInstaller final : public Asset, public IServiceInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<AnalyticService, IAnalyticService>(); }
};

// The template arguments name the service, its settings and the interface it serves; nothing needs
// overriding.
class CameraServiceInstaller final : public SystemInstaller<CameraService, CameraServiceSettings, ICameraService> {};
class SceneServiceInstaller final : public SystemInstaller<SceneService, SceneServiceSettings, ISceneService> {};

class StopwatchServiceInstaller final : public SystemInstaller<StopwatchService, StopwatchServiceSettings> {
public:
    void InstallBindings(Container& container) override {
        // This override replaces the base's method, so the base is called explicitly to keep its
        // bindings for the service and its settings.
        SystemInstaller::InstallBindings(container);
        // Transient gives each request a stopwatch of its own, so that users do not share one
        // running time.
        container.Bind<ManuelStopwatch>().Transient();
        DeclareSignals<ApplicationPausedSignal, ApplicationResumedSignal>(container);
    }
};

// The installers defined above appear in no header, so they have to be registered in this file.
void RegisterBackendTypes(TypeRegistry& types) {
    types.Add<OrbinServiceInstaller, SaveServiceInstaller, CameraServiceInstaller, SceneServiceInstaller>();
    types.Add<StopwatchServiceInstaller, ApplicationPauseBroadcaster, AnalyticServiceInstaller>();
}

} // namespace Quorvane
