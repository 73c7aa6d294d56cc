#include "Framework/Startup/OrbinFrameworkInitializer.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Time/Time.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Configs/HalvexConfig.h"
#include "Framework/Gateway/SceneLoadSignal.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "HalvexClient/Assets/AssetsInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Quorvane::Framework {
namespace {

constexpr double BytesPerMegabyte = 1024 * 1024;

template <class Callback>
class SlotHook;

/// Puts a handler after whatever a callback slot holds, which still runs first, until Reset. The slot is left alone
/// by the destructor, which only silences the handler, since the slot's owner may be gone by then.
template <class... Args>
class SlotHook<std::function<void(Args...)>> {
public:
    using Callback = std::function<void(Args...)>;

    SlotHook(Callback& slot, Callback handler) : _slot(slot), _handler(std::make_shared<Callback>(std::move(handler))) {
        _slot = Chained{std::move(_slot), _handler};
    }
    SlotHook(const SlotHook&) = delete;
    ~SlotHook() { *_handler = nullptr; }

    /// Gives the slot back what it held before, unless something has been chained onto it since.
    void Reset() {
        *_handler = nullptr;
        if (auto* chained = _slot.template target<Chained>(); chained && chained->handler == _handler) {
            Callback previous = std::move(chained->previous);
            _slot = std::move(previous);
        }
    }

private:
    struct Chained {
        Callback previous;
        std::shared_ptr<Callback> handler;

        void operator()(Args... args) const {
            // Either may change the slot, and so destroy this.
            const Callback before = previous;
            const std::shared_ptr<Callback> after = handler;
            if (before)
                before(args...);
            if (*after)
                (*after)(args...);
        }
    };

    Callback& _slot;
    std::shared_ptr<Callback> _handler;
};

} // namespace

struct OrbinFrameworkInitializer::Hooks {
    Subscription stepCompleted;
    std::optional<SlotHook<IAssetsProvider::ProgressCallback>> downloadProgress;
    std::optional<SlotHook<IAssetsProvider::MetadataCallback>> metadataLoaded;
};

OrbinFrameworkInitializer::OrbinFrameworkInitializer(ILoadingStepProvider& stepProvider, IDebugAdapter& debugAdapter,
                                                     IOrbinAnalyticsProvider& analytics, IAssetsProvider& assets,
                                                     std::vector<IOrbinInitializable*> initializables,
                                                     OrbinFrameworkConfigs& configs, SignalBus& signalBus,
                                                     const Time& time)
    : _stepProvider(stepProvider),
      _debugAdapter(debugAdapter),
      _assets(assets),
      _initializables(std::move(initializables)),
      _configs(configs),
      _signalBus(signalBus),
      _time(time),
      _logger(debugAdapter, analytics, time),
      _stepInitializer(_logger, time),
      _rotationTriggerMode(configs.Data().loadingMessageIntervalSeconds <= 0
                               ? LoadingMessageRotationTriggerMode::StepBased
                               : LoadingMessageRotationTriggerMode::IntervalBased),
      _hooks(std::make_unique<Hooks>()) {}

OrbinFrameworkInitializer::~OrbinFrameworkInitializer() {
    Retire(); // A start-up that is still running unhooks itself as it ends, and needs the members for that.
}

Task<> OrbinFrameworkInitializer::Init() {
    if (_isReady) {
        _debugAdapter.LogWarning(Tag, "OrbinFrameworkInitializer already initialized");
        co_return;
    }
    _sceneLoading =
        _signalBus.Subscribe<SceneLoadSignal>([this](const SceneLoadSignal& signal) { OnSceneLoad(signal); });
    const CancellationToken token = Prepare();

    std::vector<LoadingStep> steps = _stepProvider.GetLoadingSteps();
    _postLoadSteps = steps;
    if (steps.empty()) {
        _debugAdapter.Log(Tag, "No loading steps found");
        _progress.SetValue(1);
        _isReady = true;
        co_return;
    }

    Hook();
    const ScopeExit unhook([this, run = _runs] {
        if (run == _runs)
            Unhook();
    });
    const DateTime start = _time.UtcNow();
    co_await RunPhase(steps, InitializationPhase::PreLoad, token, false);
    StartLoadingMessages();
    co_await RunPhase(steps, InitializationPhase::Load, token, true);
    _progress.SetValue(1);
    Unhook();
    OrbinFrameworkData::Save();
    _isReady = true;
    _logger.LogInitializationComplete(MillisecondsBetween(start, _time.UtcNow()), static_cast<int>(steps.size()),
                                      "sdk_loading_event");
}

void OrbinFrameworkInitializer::OnDispose() {
    CancelStartUp();
    StopLoadingMessages();
}

void OrbinFrameworkInitializer::Dispose() {
    CancelStartUp();
}

void OrbinFrameworkInitializer::CancelStartUp() {
    _isReady = false;
    CancelRun();
    _sceneLoading.Reset();
}

// Unhooked first: the steps that the cancellation ends report their ends, which must not move the progress or the
// messages any more.
void OrbinFrameworkInitializer::CancelRun() {
    Unhook();
    if (_cancellation)
        std::exchange(_cancellation, std::nullopt)->Cancel();
}

void OrbinFrameworkInitializer::StopLoadingMessages() {
    if (_messageRotator) {
        _messageRotator->Dispose();
        _messageRotator.reset();
    }
}

CancellationToken OrbinFrameworkInitializer::Prepare() {
    OrbinFrameworkData::CountSession();
    // A start-up still under way, which this one replaces, ends as it would at a restart.
    CancelRun();
    StopLoadingMessages();
    const CancellationToken token = _cancellation.emplace().Token();
    _progress.SetValue(0);
    for (IOrbinInitializable* initializable : _initializables)
        initializable->Init();
    return token;
}

// A phase that ends normally although the token was cancelled meanwhile (the cancellation cut its last step's retry
// short, which ends that step quietly) still ends the start-up, so that a cancelled run never starts the messages,
// reports progress or says it is ready.
Task<> OrbinFrameworkInitializer::RunPhase(std::vector<LoadingStep> steps, InitializationPhase phase,
                                           CancellationToken token, bool parallel) {
    _shownPhase = phase;
    _finishedBeforePhase = _stepInitializer.FinishedSteps(phase);
    co_await _stepInitializer.InitializeSteps(std::move(steps), phase, token, parallel);
    token.ThrowIfCancelled();
    PushProgress();
}

void OrbinFrameworkInitializer::StartLoadingMessages() {
    const OrbinFrameworkConfigData& data = _configs.Data();
    if (!data.loadingScreenTextEnabled)
        return;
    StopLoadingMessages();
    _messageRotator = std::make_unique<LoadingMessageRotator>(_currentLoadingInfo, data.loadingMessages,
                                                              data.loadingMessageSelectionMode,
                                                              data.loadingMessageIntervalSeconds, _rotationTriggerMode);
}

void OrbinFrameworkInitializer::Hook() {
    Unhook();
    ++_runs;
    _hooks->stepCompleted = _stepInitializer.StepCompleted().Subscribe([this] { OnStepCompleted(); });
    _hooks->downloadProgress.emplace(_assets.OnProgress,
                                     [this](const AssetPaths&, const IAssetsProvider::Names&, double totalBytes,
                                            double loadedBytes) { OnDownloadProgress(totalBytes, loadedBytes); });
    _hooks->metadataLoaded.emplace(
        _assets.OnMetadataLoaded, [this](const std::map<std::string, Veltra::Halvex::AssetsInfo>& infos) {
            OnMetadataLoaded(
                std::accumulate(infos.begin(), infos.end(), std::int64_t{0},
                                [](std::int64_t sum, const auto& entry) { return sum + entry.second.size; }));
        });
}

void OrbinFrameworkInitializer::Unhook() {
    _hooks->stepCompleted.Reset();
    if (_hooks->downloadProgress)
        _hooks->downloadProgress->Reset();
    if (_hooks->metadataLoaded)
        _hooks->metadataLoaded->Reset();
    _hooks->downloadProgress.reset();
    _hooks->metadataLoaded.reset();
}

// Progress: the pre-load phase fills the first half and the load phase the second, each by the share of its steps
// that have finished (a retried step counts once); it never falls during a start-up and is 1 from the load's end on.
void OrbinFrameworkInitializer::PushProgress() {
    const auto participants = static_cast<float>(_postLoadSteps.size());
    const auto finished = static_cast<float>(_stepInitializer.FinishedSteps(_shownPhase) - _finishedBeforePhase);
    const float share = participants > 0 ? std::min(1.0f, finished / participants) : 1.0f;
    const float value = _shownPhase == InitializationPhase::PreLoad ? share / 2 : (1 + share) / 2;
    _progress.SetValue(std::max(_progress.Value(), value));
}

void OrbinFrameworkInitializer::OnStepCompleted() {
    if (_rotationTriggerMode == LoadingMessageRotationTriggerMode::StepBased && _messageRotator)
        _messageRotator->AdvanceMessage();
    PushProgress();
}

void OrbinFrameworkInitializer::OnSceneLoad(const SceneLoadSignal& signal) {
    if (signal.Status != LoadingStatus::LoadComplete)
        return;
    RunPostLoad(_postLoadSteps, _cancellation ? _cancellation->Token() : CancellationToken()).Detach();
}

Task<> OrbinFrameworkInitializer::RunPostLoad(std::vector<LoadingStep> steps, CancellationToken token) {
    _logger.Log("Scene loading started");
    const DateTime start = _time.UtcNow();
    co_await _stepInitializer.InitializeSteps(steps, InitializationPhase::PostLoad, token, false);
    token.ThrowIfCancelled();
    _progress.SetValue(1);
    OrbinFrameworkData::Save();
    _isReady = true;
    _logger.LogPostLoadComplete(MillisecondsBetween(start, _time.UtcNow()), static_cast<int>(steps.size()));
}

void OrbinFrameworkInitializer::OnDownloadProgress(double totalBytes, double loadedBytes) {
    _debugAdapter.Log(Tag, fmt::format("Downloaded: {:.2f} MB / {:.2f} MB", loadedBytes / BytesPerMegabyte,
                                       totalBytes / BytesPerMegabyte));
}

void OrbinFrameworkInitializer::OnMetadataLoaded(std::int64_t totalBytes) {
    const float megabytes = static_cast<float>(totalBytes) / static_cast<float>(BytesPerMegabyte);
    _debugAdapter.Log(Tag, fmt::format("Total size of assets: {} MB", megabytes));
}

} // namespace Quorvane::Framework
