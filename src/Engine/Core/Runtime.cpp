/*
 * Builds the subsystems in dependency order, drives them through the phases of each frame and
 * takes them down in reverse. The thread-local pointer is what the static accessors read. It is
 * set once construction has succeeded and cleared when teardown is done.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Tasks/MainThread.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Time/Time.h"

#include <random>

namespace Quorvane {
namespace {

thread_local Runtime* current = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _services(std::make_unique<Container>()), _log(std::make_unique<Log>()) {
    if (current)
        throw InvalidOperationError("This thread is already running an engine.");

    // The log is bound by hand and kept out of _subsystems, so it is still there while they are
    // being destroyed.
    _services->BindInstance(*_log);
    _time = &Add<Time>(_options.clock ? _options.clock : std::make_shared<SteppedClock>());
    _random = &Add<Random>(_options.seed ? *_options.seed : std::random_device()());
    _scheduler = &Add<Scheduler>();
    _mainThread = &Add<MainThread>();
    _application = &Add<Application>(_options);
    Add<Screen>(_options.screenSize);
    Add<Layers>();
    _types = &Add<TypeRegistry>();
    _assets = &Add<AssetLibrary>(_options.assetFolder, *_types);
    _scenes = &Add<SceneManager>(*_services, *_assets);
    // Set last: if a constructor above throws, ~Runtime does not run, and the thread would be left
    // with a dangling pointer. Until here, the free log functions echo straight to standard error.
    current = this;
}

Runtime::~Runtime() {
    _mainThread->Close();
    _scenes->Shutdown();
    _scheduler->Unowned().Cancel();
    Raise(Phase::Commit);
    _assets->Clear();
    // The map is emptied before its values die, so a destructor that calls Local meets a valid,
    // empty map and not one in the middle of clearing.
    std::exchange(_locals, {}).clear();
    // Popped one by one because later subsystems hold references to earlier ones, as SceneManager
    // does to AssetLibrary.
    while (!_subsystems.empty())
        _subsystems.pop_back();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw InvalidOperationError("This thread is not running an engine.");
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::RunFrame() {
    _time->WaitForFrame();
    Raise(Phase::Devices);
    if (_application->IsPaused())
        _time->SkipFrame();
    else
        RunGameFrame();
    Raise(Phase::Commit);
}

void Runtime::RunGameFrame() {
    _time->BeginFrame();
    _mainThread->RunPosted();
    _scenes->StartComponents();
    Raise(Phase::Input);

    // May run several times in a frame or not at all; AfterPhysics is raised once either way.
    while (_time->TakePhysicsStep()) {
        _scheduler->Resume(Moment::PhysicsStep);
        Raise(Phase::PhysicsStep);
    }
    Raise(Phase::AfterPhysics);

    _scenes->StartComponents();
    _scenes->Tick();
    Raise(Phase::Update);
    _scheduler->Resume(Moment::Update);
    Raise(Phase::Tweens);

    _scenes->StartComponents();
    Raise(Phase::Layout);
    Raise(Phase::Draw);

    _scenes->DestroyCondemned();
    _scheduler->Resume(Moment::EndOfFrame);
    // Repeated for whatever the end-of-frame tasks have condemned, so that it does not linger
    // until the next frame.
    _scenes->DestroyCondemned();
    _scenes->FreeDestroyed();
}

Subscription Runtime::OnPhase(Phase phase, std::function<void()> listener) {
    // Each listener gets its own guard, so one that throws does not keep the later ones from
    // running.
    return _phases[static_cast<std::size_t>(phase)].Subscribe([call = std::move(listener)] { CallGuarded(call); });
}

void Runtime::Raise(Phase phase) {
    // The phase is the array index, and the array is sized from Commit, so Commit must stay the
    // last enumerator.
    _phases[static_cast<std::size_t>(phase)].Raise();
}

} // namespace Quorvane
