/*
 * Spawns the broadcaster's prefab when the service is initialised; from then on the broadcaster
 * turns each pause change of the application into a signal on its bus. OnCreate uses the injected
 * handles, so Inject must have run before it.
 */
#include "Systems/Backend/StopwatchSystem/StopwatchService.h"

#include "Engine/Application/Application.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::StopwatchSystem {

void ApplicationPauseBroadcaster::Inject(Injector& injector) {
    injector.Fill(_application, _signalBus);
}

void ApplicationPauseBroadcaster::OnCreate() {
    for (auto* other : Owner().GetScene().Manager().FindAll<ApplicationPauseBroadcaster>()) {
        // A disabled broadcaster does not count as the one to keep, so this one then stays.
        if (other != this && other->IsActiveAndEnabled()) {
            other->_signalBus = _signalBus; // Its own may have gone with the scene that made it.
            Owner().DestroyImmediately();
            // Leaves before it subscribes; otherwise two broadcasters would fire the same signal
            // for one pause.
            return;
        }
    }
    Owner().KeepAcrossScenes();
    Keep(_application->PauseChanged().Subscribe([this](bool paused) { Broadcast(paused); }));
}

void ApplicationPauseBroadcaster::Broadcast(bool paused) {
    // The kept object outlives scenes, so its bus may be gone until the next broadcaster hands
    // over a new one. A change in that time is dropped.
    if (!_signalBus)
        return;
    if (paused)
        _signalBus->Fire<ApplicationPausedSignal>();
    else
        _signalBus->Fire<ApplicationResumedSignal>();
}

void StopwatchServiceSettings::Describe(Fields& fields) {
    fields.Add("applicationPauseBroadcasterPrefab", applicationPauseBroadcasterPrefab);
}

void StopwatchService::Initialize() {
    _scene.Instantiate(_settings.applicationPauseBroadcasterPrefab);
}

} // namespace Quorvane::StopwatchSystem
