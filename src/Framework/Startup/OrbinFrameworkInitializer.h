// The start-up driver. Init counts the session, initializes the remote-config objects and runs every loading step
// through the pre-load phase, one after another, then the load phase, all at once; the framework is then ready.
// Each SceneLoadSignal with LoadComplete runs the post-load phase, one step after another.
//
// Bind it as the gateway's installer does; analytics, remote assets and every named participant must be bound too:
//
//   container.Bind<OrbinFrameworkInitializer, IOrbinFrameworkInitializer>();
//   container.Bind<LoadingStepProvider, ILoadingStepProvider>();
//   DeclareSignals<SceneLoadSignal>(container);
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Startup/FrameworkInitializationLogger.h"
#include "Framework/Startup/LoadingMessageRotator.h"
#include "Framework/Startup/StepInitializer.h"

namespace Quorvane {
class SignalBus;
}

namespace Quorvane::Framework {

class IAssetsProvider;
class IOrbinInitializable;
struct SceneLoadSignal;

class OrbinFrameworkInitializer final : public Object, public IOrbinFrameworkInitializer, public IDisposable {
public:
    static constexpr std::string_view Tag = "OrbinFrameworkInitializer";

    /// The trigger of the loading messages is fixed here, from the configuration's local values: StepBased when the
    /// interval is not over 0.
    OrbinFrameworkInitializer(ILoadingStepProvider& stepProvider, IDebugAdapter& debugAdapter,
                              IOrbinAnalyticsProvider& analytics, IAssetsProvider& assets,
                              std::vector<IOrbinInitializable*> initializables, OrbinFrameworkConfigs& configs,
                              SignalBus& signalBus, const Time& time);
    ~OrbinFrameworkInitializer() override;

    bool IsReady() const override { return _isReady; }
    const Observable<float>& Progress() const override { return _progress; }
    const Observable<std::optional<std::string>>& CurrentLoadingInfo() const override { return _currentLoadingInfo; }
    /// Only warns while ready. A new Init ends one that is still running, as a restart does.
    Task<> Init() override;
    /// Not ready; cancels the start-up and a post-load under way, stops the loading messages, and lets go of the
    /// signal, the step counts and the asset callbacks, so that the next Init subscribes to each once.
    void OnDispose() override;
    /// The same, but for the loading messages. The container calls it when it ends.
    void Dispose() override;

    const StepInitializer& Steps() const { return _stepInitializer; }
    LoadingMessageRotationTriggerMode RotationTriggerMode() const { return _rotationTriggerMode; }

private:
    struct Hooks;

    CancellationToken Prepare();
    Task<> RunPhase(std::vector<LoadingStep> steps, InitializationPhase phase, CancellationToken token, bool parallel);
    void StartLoadingMessages();
    void Hook();
    void Unhook();
    void CancelStartUp();
    void CancelRun();
    void StopLoadingMessages();
    void PushProgress();
    void OnStepCompleted();
    void OnSceneLoad(const SceneLoadSignal& signal);
    Task<> RunPostLoad(std::vector<LoadingStep> steps, CancellationToken token);
    void OnDownloadProgress(double totalBytes, double loadedBytes);
    void OnMetadataLoaded(std::int64_t totalBytes);

    bool _isReady = false;
    ILoadingStepProvider& _stepProvider;
    IDebugAdapter& _debugAdapter;
    IAssetsProvider& _assets;
    std::vector<IOrbinInitializable*> _initializables;
    OrbinFrameworkConfigs& _configs;
    SignalBus& _signalBus;
    const Time& _time;
    Observable<float> _progress{0};
    Observable<std::optional<std::string>> _currentLoadingInfo;
    std::optional<CancellationSource> _cancellation;
    std::vector<LoadingStep> _postLoadSteps;
    FrameworkInitializationLogger _logger;
    StepInitializer _stepInitializer;
    std::unique_ptr<LoadingMessageRotator> _messageRotator;
    LoadingMessageRotationTriggerMode _rotationTriggerMode;

    Subscription _sceneLoading;
    std::unique_ptr<Hooks> _hooks; // Those of the pre-load and load phases.
    int _runs = 0;                 // Of Init, so that a run that ends late unhooks only its own.
    InitializationPhase _shownPhase = InitializationPhase::PreLoad;
    int _finishedBeforePhase = 0;
};

} // namespace Quorvane::Framework
