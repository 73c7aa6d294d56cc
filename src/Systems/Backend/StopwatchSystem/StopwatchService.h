// Turns the application's pause into signals.
#pragma once

#include "Engine/Scene/ObjectTemplate.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane {
class Application;
class SignalBus;
} // namespace Quorvane

namespace Quorvane::StopwatchSystem {

using StopwatchServiceLogger = PrefixedLogger<"[TimerService] ">;

struct ApplicationPausedSignal {};
struct ApplicationResumedSignal {};

/// The first one stays for the whole run. A later one hands over its signal bus, and destroys itself.
class ApplicationPauseBroadcaster final : public Component {
public:
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    void Broadcast(bool paused);

    Handle<Application> _application;
    Handle<SignalBus> _signalBus;
};

class StopwatchServiceSettings final : public Asset {
public:
    AssetRef<ObjectTemplate> applicationPauseBroadcasterPrefab;

    void Describe(Fields& fields) override;
};

class StopwatchService final : public IInitializable {
public:
    StopwatchService(const StopwatchServiceSettings& settings, Scene& scene) : _settings(settings), _scene(scene) {}

    void Initialize() override;

private:
    const StopwatchServiceSettings& _settings;
    Scene& _scene;
};

} // namespace Quorvane::StopwatchSystem
