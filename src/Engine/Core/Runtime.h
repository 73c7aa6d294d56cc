// One running engine: its subsystems and its frame.
//
// A thread has at most one runtime at a time. Whatever a game needs lives and dies with it, so a process can run
// many, one after the other. Game code does not reach for the runtime: every subsystem is bound in the root
// container and arrives by injection.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/RuntimeOptions.h"
#include "Engine/Injection/Container.h"

#include <memory>
#include <unordered_map>

namespace Quorvane {

class Application;
class AssetLibrary;
class Log;
class MainThread;
class Random;
class SceneManager;
class Scheduler;
class Time;
class TypeRegistry;

/// A frame runs these in order. While the application is paused only Devices and Commit run.
enum class Phase {
    Devices,      ///< The window and the network are polled.
    Input,        ///< Finger and pointer events are raised.
    PhysicsStep,  ///< Once for every 0.02 s of game time, after the tasks that wait for the step.
    AfterPhysics, ///< Once a frame: bodies take their places between two steps.
    Update,       ///< After start hooks and tickables, before the tasks that wait for a frame or a time.
    Tweens,
    Layout, ///< After the start hooks of whatever the frame has made so far.
    Draw,
    Commit, ///< After end-of-frame tasks and deferred destruction. Also runs once at shutdown.
};

class Runtime {
public:
    /// Builds the core. AddSubsystems adds the rest.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Throws InvalidOperationError on a thread that runs no engine.
    static Runtime& Current();
    static Runtime* TryCurrent();

    /// Waits for the clock, then runs one frame.
    void RunFrame();

    /// Listeners of one phase run in the order in which they subscribed. What one throws is logged.
    Subscription OnPhase(Phase phase, std::function<void()> listener);

    /// Builds a subsystem and binds it under `Contracts`, or under its own type if there are none.
    /// Subsystems outlive all scenes and assets, and go in the reverse of this order.
    template <class T, class... Contracts, class... Args>
    T& Add(Args&&... args) {
        auto subsystem = std::make_shared<T>(std::forward<Args>(args)...);
        _services->BindInstance<Contracts...>(*subsystem);
        _subsystems.push_back(subsystem);
        return *subsystem;
    }

    template <class T>
    T& Get() {
        return _services->Resolve<T>();
    }

    /// The state behind a static interface: this engine's one T, made when it is first asked for.
    template <class T>
    T& Local() {
        std::shared_ptr<void>& local = _locals[TypeName<T>()];
        if (!local)
            local = std::make_shared<T>();
        return *static_cast<T*>(local.get());
    }

    const RuntimeOptions& Options() const { return _options; }
    Container& Services() { return *_services; }
    Log& GetLog() { return *_log; }
    Time& GetTime() { return *_time; }
    Random& GetRandom() { return *_random; }
    Scheduler& GetScheduler() { return *_scheduler; }
    TypeRegistry& Types() { return *_types; }
    AssetLibrary& Assets() { return *_assets; }
    SceneManager& Scenes() { return *_scenes; }

private:
    void RunGameFrame();
    void Raise(Phase phase);

    RuntimeOptions _options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Commit) + 1> _phases;
    std::unique_ptr<Container> _services;
    std::vector<std::shared_ptr<void>> _subsystems;
    std::unordered_map<std::string_view, std::shared_ptr<void>> _locals;

    std::unique_ptr<Log> _log;
    Time* _time = nullptr;
    Random* _random = nullptr;
    Scheduler* _scheduler = nullptr;
    MainThread* _mainThread = nullptr;
    Application* _application = nullptr;
    TypeRegistry* _types = nullptr;
    AssetLibrary* _assets = nullptr;
    SceneManager* _scenes = nullptr;
};

} // namespace Quorvane
