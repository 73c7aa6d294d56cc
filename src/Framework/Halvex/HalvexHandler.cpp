#include "Framework/Halvex/HalvexHandler.h"

#include "Engine/Injection/Container.h"
#include "Framework/Logging/DebugAdapter.h"
#include "HalvexClient/Core/Application.h"

namespace Quorvane::Framework {
namespace {

namespace Library = Veltra::Halvex::Application;

constexpr std::string_view Tag = "HalvexHandler";

// Every step is bound, but a step need not be disposable.
template <class... Steps>
void DisposeAll(Container& container) {
    for (IDisposable* service : {dynamic_cast<IDisposable*>(&container.Resolve<Steps>())...}) {
        if (service)
            service->Dispose();
    }
}

template <class... Steps>
void RestartAll(Container& container) {
    (static_cast<IOrbinFrameworkInitializable&>(container.Resolve<Steps>()).RestartAsync().Detach(), ...);
}

} // namespace

Task<> HalvexHandler::PreLoadInitAsync() {
    if (!std::exchange(_isReady, true))
        Library::Initialize();
    return CompletedTask();
}

void HalvexHandler::Dispose() {
    _isReady = false;
    CancelTasks(); // The coming start-up does all that a reload had left to do.
}

void HalvexHandler::OnApplicationPaused(bool paused) {
    paused ? Library::Suspend() : Library::Activate();
}

void HalvexHandler::Reload() {
    _debugAdapter.LogError(Tag, "Halvex handle reload.");
    CancelTasks(); // An earlier reload that still waits for its login.
    CleanUp();
    RestartServices().Detach();
}

void HalvexHandler::CleanUp() {
    _debugAdapter.LogError(Tag, "Halvex handle clean up.");
    _isLoginInProgress = false;
    _isLoggedIn = false;
    DisposeAll<IAssetsServiceInitializer, IAppConfigurationInitializer, IIAPServiceInitializer>(_container);
    _container.Resolve<ILiveOpsCalendarInitializer>().MarkNotReady();
    DisposeAll<ISessionInitializer, IStorageServiceInitializer>(_container);
}

Task<> HalvexHandler::RestartServices() {
    co_await _container.Resolve<ISessionInitializer>().RestartAsync();
    RestartAll<IAssetsServiceInitializer, IAppConfigurationInitializer, IIAPServiceInitializer,
               ILiveOpsCalendarInitializer, IPrivacyServiceInitializer, IStorageServiceInitializer>(_container);
}

} // namespace Quorvane::Framework
