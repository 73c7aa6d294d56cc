/*
 * Steers the quality level by measured frame rates and the state of the device. LoadInitAsync
 * builds the monitors and strategies, settles the player's quality mode and only then lets Tick
 * work. A tick samples the frame, checks the device on one timer and decides about quality on
 * another, and an adjustment discards the samples it was based on. Device events can turn
 * automatic quality on outside those timers. The parts built at load keep the sanitized record of
 * that moment, while ticks and event handlers read the current one.
 */
#include "Framework/Optimization/OptimizationService.h"

#include "Engine/Injection/Container.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Optimization/OptimizationConfigs.h"
#include "Framework/Optimization/QualityProvider.h"
#include "Framework/Optimization/ShaderVariantLoader.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Platform/DeviceStatus/SystemLoad.h"

#include <fmt/format.h>

#include <cmath>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "OptimizationService";

// The table must list the names in the order of the enumerators. A value beyond its end gives
// Unknown rather than reading past the array.
std::string_view NameOf(ThermalState state) {
    constexpr std::string_view Names[] = {"Unknown", "Nominal", "Fair", "Serious", "Critical"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

std::string_view NameOf(PowerMode mode) {
    constexpr std::string_view Names[] = {"Unknown", "Normal", "LowPower", "HighPerformance"};
    const auto index = static_cast<std::size_t>(mode);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

// Gives "Menu, Level" for two contexts of those names, and an empty string for none.
std::string JoinedNames(const std::vector<FPSContext>& contexts) {
    std::string names;
    for (const FPSContext& context : contexts)
        names += (names.empty() ? "" : ", ") + context.Name();
    return names;
}

} // namespace

OptimizationService::OptimizationService(IOrbinAnalyticsProvider& analyticsProvider, IQualityProvider& qualityProvider,
                                         IShaderVariantLoader& shaderLoader, OptimizationConfigs& optimizationConfigs,
                                         Time& time, Preferences& preferences,
                                         const Platform::PlatformClasses* platformClasses)
    : _analytics(analyticsProvider),
      _quality(qualityProvider),
      _shaderLoader(shaderLoader),
      _configs(optimizationConfigs),
      _time(time),
      _preferences(preferences),
      _platformClasses(platformClasses) {
    // The service subscribes after this call, so whatever the provider raises during it is not
    // passed on.
    _quality.Initialize();
    Keep(_quality.OnQualityChanged.Subscribe([this](int level) { OnQualityLevelChanged.Raise(level); }));
    Keep(_quality.OnAutoQualityChanged.Subscribe([this](bool enabled) { OnAutoQualityToggled.Raise(enabled); }));
}

Task<> OptimizationService::LoadInitAsync() {
    try {
        const OptimizationConfigData data = _configs.Data().Sanitized();
        // Built before the waiting in Settle, so contexts can already be started while the service
        // is still loading. They receive no samples until Tick runs.
        Build(data);
        co_await Settle(data);
        // Read again after Settle, which can take many frames. The first decision is due at once,
        // the first device check one interval later: ready at 12 s with an interval of 5, it comes
        // at 17 s.
        _currentTime = _time.Now();
        _nextDecisionTime = _currentTime;
        _nextDeviceCheckTime = _currentTime + data.deviceCheckInterval;
        const std::vector<FPSContext> adjustment = data.QualityAdjustmentFPSContexts();
        _adjustmentContexts = {adjustment.begin(), adjustment.end()};
        // Set last, because Tick uses the monitors, the times and the contexts without testing
        // them.
        _isReady = true;
        OrbinLog::Log(Tag, "Service initialized successfully");
    } catch (const CancelledError&) {
        // Stands before the general handler so that a cancellation gets its own message. Both
        // handlers throw on, so whoever awaits the load learns of the failure, and Tick stays
        // idle.
        _isReady = false;
        OrbinLog::LogError(Tag, "Initialization canceled");
        throw;
    } catch (const std::exception& error) {
        _isReady = false;
        OrbinLog::LogError(Tag, fmt::format("Initialization failed: {}", error.what()));
        throw;
    }
}

void OptimizationService::Build(const OptimizationConfigData& data) {
    // At a repeated load the subscriptions to the former device monitor are released before that
    // monitor is replaced.
    _deviceSubscriptions.clear();
    _fpsMonitor = std::make_unique<FpsMonitor>(_time, data);
    _frameRateManager = std::make_unique<FrameRateManager>(_time, data);
    _deviceMonitor =
        std::make_unique<DeviceStatusMonitor>(DeviceStatusProviderFactory::CreateProvider(_platformClasses), data);
    _deviceSubscriptions.push_back(_deviceMonitor->OnCriticalThermalState.Subscribe([this](ThermalState state) {
        // Listeners hear of the thermal state first, before any change of mode that follows from
        // it.
        OnCriticalThermalState.Raise(state);
        if (_configs.Data().forceAutoQualityInThermalStress)
            EnableAutoQuality();
    }));
    _deviceSubscriptions.push_back(_deviceMonitor->OnBatteryStatusChange.Subscribe(
        [this](BatteryStatus status, int percent) { OnBatteryStatusChange(status, percent); }));
    _deviceSubscriptions.push_back(
        _deviceMonitor->OnPowerModeChange.Subscribe([this](PowerMode mode) { OnPowerModeChange(mode); }));

    // The strategies for device states come first and the one for plain frame rates last. That one
    // is added whatever the config says, so the list is never empty.
    std::vector<std::unique_ptr<IQualityAdjustmentStrategy>> strategies;
    if (data.isThermalThrottlingEnabled)
        strategies.push_back(std::make_unique<ThermalAdjustmentStrategy>(data));
    if (data.enableLowBattery)
        strategies.push_back(std::make_unique<BatteryAdjustmentStrategy>(data));
    if (data.enableLowPowerMode)
        strategies.push_back(std::make_unique<LowPowerAdjustmentStrategy>(data));
    strategies.push_back(std::make_unique<FpsBasedAdjustmentStrategy>(data, _quality));
    _qualityAdjuster = std::make_unique<QualityAdjuster>(std::move(strategies), data, _quality, _time);
}

// Takes the record by value, so the coroutine holds its own copy across its waits.
Task<> OptimizationService::Settle(OptimizationConfigData data) {
    // The condition captures this, so the service has to outlive the wait.
    if (!_quality.IsInitialized())
        co_await WaitUntil([this] { return _quality.IsInitialized(); });
    // With neither key stored this is a first start, and the config chooses the mode. Later the
    // player's choice wins: a manual level is looked for before the automatic setting, and the
    // config's mode is no longer read.
    if (!_preferences.HasKey(QualityProvider::AutoEnabledKey) &&
        !_preferences.HasKey(QualityProvider::ManualLevelKey)) {
        if (data.isAutoQualityUpdateEnabled) {
            EnableAutoQuality();
            // A fresh install is automatic already, so that stored nothing. Without the mode stored every launch
            // would be a first one again, and a later remote value could switch the player to manual.
            _preferences.SetInt(QualityProvider::AutoEnabledKey, 1);
            _preferences.Save();
            OrbinLog::Log(Tag, "First-time game start with auto-quality enabled from config");
        } else {
            // The level in use is set again by way of SetQualityLevel, which makes it a manual
            // choice without changing what the player sees.
            const int level = _quality.CurrentQualityLevel();
            SetQualityLevel(level);
            OrbinLog::Log(Tag, fmt::format("First-time game start with manual quality level {} from config", level));
        }
    } else if (const std::optional<int> manual = _quality.ManualQualityLevel()) {
        OrbinLog::Log(Tag, fmt::format("Using user's manually set quality level: {}", *manual));
    } else if (_quality.IsAutoQualityEnabled()) {
        EnableAutoQuality();
        OrbinLog::Log(Tag, "Using previously saved auto-quality setting");
    } else {
        OrbinLog::Log(Tag, fmt::format("Using current quality level: {}", _quality.CurrentQualityLevel()));
    }
    // Awaited, so the service is not ready until the variants are loaded, and an error here fails
    // the whole load.
    if (data.isShaderVariantLoadingEnabled)
        co_await _shaderLoader.LoadShaderVariantsAsync();
}

void OptimizationService::Tick() {
    if (!_isReady)
        return;
    // An error ends only this frame's work; the next tick tries again.
    try {
        TickParts();
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, fmt::format("Error during Tick: {}", error.what()));
    }
}

void OptimizationService::TickParts() {
    _currentTime = _time.Now();
    // Runs in every context, since samples are also needed where no adjustment is made. The
    // statistics have to be finalized after the update, which marks them stale.
    _fpsMonitor->UpdateCalculations();
    _fpsMonitor->FinalizeFrameStatistics();
    // The remote record may have changed since the load, and is read as it is now.
    const OptimizationConfigData& data = _configs.Data();
    if (_currentTime >= _nextDeviceCheckTime) {
        _frameRateManager->UpdateFrameRate(_deviceMonitor->CheckDeviceStatus());
        // Counted from now and not from the time that was due, so a long frame causes no run of
        // checks to catch up. A check due at 5 s but made at 7.3 s is followed by one at 12.3 s.
        // The record is not sanitized here, hence SafeSeconds.
        _nextDeviceCheckTime = _currentTime + OptimizationConfigData::SafeSeconds(data.deviceCheckInterval, 5);
    }
    const std::optional<FPSContext>& context = _fpsMonitor->CurrentContext();
    // The set of adjustment contexts is the one from the load. The current context alone matters
    // here; the contexts that supply the frame rates are chosen in Decide.
    if (!context || !_adjustmentContexts.contains(*context))
        return;
    // Before the regular time, only the second that starts after the delay lets a decision
    // through. For a context entered at 100 s with a delay of 2, each frame from 102 to 103 s
    // decides, even if the next regular decision is due at 109 s.
    if (_currentTime < _nextDecisionTime) {
        const double inContext = _currentTime - _fpsMonitor->LastContextEnterTime();
        const double delay = OptimizationConfigData::SafeSeconds(data.qualityAdjustmentImmediateDelay, 2);
        if (!(inContext >= delay && inContext <= delay + 1))
            return;
    }
    Decide(data);
    // Moved on even when Decide changed nothing. In the case above, a last early decision at 103 s
    // with an interval of 10 puts the next one at 113 s. If Decide throws, the time stays as it
    // was and the decision remains due.
    _nextDecisionTime = _currentTime + OptimizationConfigData::SafeSeconds(data.autoQualityUpdateInterval, 10);
}

void OptimizationService::Decide(const OptimizationConfigData& data) {
    const DeviceStatus status = _deviceMonitor->GetCurrentStatus();
    // The contexts are built anew only when the names have changed, since building them copies and
    // hashes every name and Decide can run in consecutive frames.
    if (data.autoQualityDecisionContexts != _decisionNames) {
        _decisionNames = data.autoQualityDecisionContexts;
        _decisionContexts = data.AutoQualityDecisionFPSContexts();
    }
    const float fps = _fpsMonitor->GetWorstMedianFps(_decisionContexts);
    // NoData is the largest float and would pass for an extremely high frame rate, so it is ruled
    // out before the adjuster sees it.
    if (fps == FpsMonitor::NoData ||
        !_qualityAdjuster->ShouldOptimizeQuality(fps, status, _currentTime - _qualityAdjuster->LastAdjustmentTime()))
        return;
    OrbinLog::Log(Tag, "Optimizing quality based on FPS data from " + JoinedNames(_decisionContexts));
    _qualityAdjuster->OptimizeQuality(fps, status);
    // The old samples were measured before the adjustment and would distort the next decision. A
    // context counts again once it has minFramesForEvaluation new ones: 300 take about five
    // seconds at 60 frames a second. A paused context has none until it is started again.
    _fpsMonitor->ResetAllCalculators();
}

void OptimizationService::OnBatteryStatusChange(BatteryStatus status, int percent) {
    const OptimizationConfigData& data = _configs.Data();
    // The event brings the charge in percent, so the threshold is converted to match. A charge
    // equal to it counts as low.
    if (status == BatteryStatus::Discharging && data.enableLowBattery &&
        DeviceStatusMonitor::PercentOf(data.lowBatteryThreshold) >= percent && data.forceAutoQualityInLowBattery)
        EnableAutoQuality();
}

void OptimizationService::OnPowerModeChange(PowerMode mode) {
    const OptimizationConfigData& data = _configs.Data();
    // Only the change to low power acts. When the device leaves that mode, automatic quality stays
    // on.
    if (mode == PowerMode::LowPower && data.enableLowPowerMode && data.forceAutoQualityInLowPowerMode)
        EnableAutoQuality();
}

void OptimizationService::Dispose() {
    // Cleared first, so that later ticks return before they touch the disposed parts.
    _isReady = false;
    // There is no monitor if the service was never loaded.
    if (_fpsMonitor)
        _fpsMonitor->Dispose();
    _shaderLoader.Dispose();
    _quality.Dispose();
    OrbinLog::Log(Tag, "Service resources released");
}

int OptimizationService::CurrentQualityLevel() const {
    return _quality.CurrentQualityLevel();
}

void OptimizationService::SetQualityLevel(int level) {
    _quality.SetQualityLevel(level);
    // The level is read back from the provider, so the log names the one in force even if it
    // differs from the one asked for.
    OrbinLog::Log(Tag, "Manual quality set to " + _quality.LevelName(_quality.CurrentQualityLevel()));
}

bool OptimizationService::IsAutoQualityEnabled() const {
    return _quality.IsAutoQualityEnabled();
}

void OptimizationService::EnableAutoQuality() {
    _quality.EnableAutoQuality();
    OrbinLog::Log(Tag, "Auto quality optimization enabled");
}

void OptimizationService::DisableAutoQuality() {
    _quality.DisableAutoQuality();
    OrbinLog::Log(Tag, "Auto quality optimization disabled");
}

void OptimizationService::ForceQualityUpdate() {
    if (!_quality.IsAutoQualityEnabled()) {
        OrbinLog::Log(Tag, "Forced quality update ignored - auto-quality is disabled");
        return;
    }
    // Only makes the regular decision due. It is taken by the next tick in an adjustment context,
    // and still needs enough samples and the adjuster's consent.
    _nextDecisionTime = _time.Now();
    OrbinLog::Log(Tag, "Forced quality update scheduled");
}

void OptimizationService::StartFPSCalculation(const std::optional<FPSContext>& context) {
    // A start before the load has built the monitor is not remembered; the caller has to repeat
    // it.
    if (_fpsMonitor)
        _fpsMonitor->StartFPSCalculation(context);
    else
        OrbinLog::LogWarning(Tag, "Frame rates are measured only once the service has loaded");
}

void OptimizationService::StopFPSCalculation(const std::optional<FPSContext>& context) {
    if (_fpsMonitor)
        _fpsMonitor->StopFPSCalculation(context);
}

void OptimizationService::SendFPSEvents(const std::optional<FPSContext>& context) {
    if (!context) {
        OrbinLog::Log(Tag, "Null context provided. Skipping performance metrics event.");
        return;
    }
    if (!_fpsMonitor) {
        OrbinLog::LogWarning(Tag, "Frame rates are measured only once the service has loaded");
        return;
    }
    const DeviceStatus status = _deviceMonitor->CheckDeviceStatus();
    const FpsMonitor::Statistics statistics = _fpsMonitor->GetFpsStats(context);
    // The minimum comes from the current record as it stands. Even a minimum of zero or less
    // requires one sample, so an empty ring is never reported.
    if (!_fpsMonitor->HasEnoughFramesForContext(context, _configs.Data().minFramesForEvaluation)) {
        OrbinLog::Log(Tag, fmt::format("Not enough frames collected for {} yet. Skipping performance metrics event.",
                                       context->Name()));
        return;
    }
    // 1 << 20 is 1,048,576, so 268,435,456 bytes are sent as 256. The product is formed in double
    // and narrowed to float only at the end.
    constexpr double BytesToMebibytes = 1.0 / (1 << 20);
    _analytics.TrackEvent(
        "performance_metrics",
        {{"context", context->Name()},
         {"avg_fps", statistics.average},
         {"median_fps", statistics.median},
         {"min_fps", statistics.lowest},
         {"max_fps", statistics.highest},
         {"fps_01", statistics.percentile01},
         {"fps_1", statistics.percentile1},
         {"fps_95", statistics.percentile95},
         {"fps_99", statistics.percentile99},
         {"quality_level", _quality.CurrentQualityLevel()},
         {"auto_quality", _quality.IsAutoQualityEnabled()},
         {"thermal_state", std::string(NameOf(status.thermalState))},
         {"battery_level", status.batteryLevel},
         {"power_mode", std::string(NameOf(status.powerMode))},
         {"memory_usage", static_cast<float>(static_cast<double>(Platform::HeapBytesInUse()) * BytesToMebibytes)},
         {"processor_load", Platform::ProcessorFrequencyMHz()}});
    OrbinLog::Log(Tag, fmt::format("Performance metrics sent for {}", context->Name()));
}

DeviceStatus OptimizationService::GetDeviceStatus() const {
    // Before the load, a battery level of -1, outside the usual 0 to 1, shows that nothing has
    // been measured.
    return _deviceMonitor ? _deviceMonitor->GetCurrentStatus() : DeviceStatus{.batteryLevel = -1};
}

void OptimizationInstaller::Install(Container& container) {
    // This binding and the next supply the interfaces that the service's constructor asks for.
    container.Bind<QualityProvider, QualityProvider, IQualityProvider>();
    container.Bind<ShaderVariantLoader, ShaderVariantLoader, IShaderVariantLoader>();
    container.Bind<OptimizationService, OptimizationService, IOptimizationServiceProvider,
                   IOptimizationServiceInitializer, IOrbinFrameworkDisposable>();
}

} // namespace Quorvane::Framework
