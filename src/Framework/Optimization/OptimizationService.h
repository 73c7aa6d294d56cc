// The framework's runtime optimization. Its loading step builds the parts, settles the quality mode and warms up the
// shaders; then, once a frame, it measures the frame rate of the started contexts, checks the device every few
// seconds to cap the frame rate, and, while an adjustment context is current, decides whether to step quality.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Optimization/DeviceStatusMonitor.h"
#include "Framework/Optimization/FpsMonitor.h"
#include "Framework/Optimization/FrameRateManager.h"
#include "Framework/Optimization/QualityAdjuster.h"
#include "Framework/Providers/IOptimizationServiceProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <memory>
#include <unordered_set>

namespace Quorvane {
class Container;
class Preferences;
} // namespace Quorvane

namespace Quorvane::Platform {
class PlatformClasses;
}

namespace Quorvane::Framework {

class IOrbinAnalyticsProvider;
class IQualityProvider;
class IShaderVariantLoader;
class OptimizationConfigs;

class OptimizationService final : public Object,
                                  public IOptimizationServiceProvider,
                                  public IOptimizationServiceInitializer,
                                  public IOrbinFrameworkDisposable {
public:
    OptimizationService(IOrbinAnalyticsProvider& analyticsProvider, IQualityProvider& qualityProvider,
                        IShaderVariantLoader& shaderLoader, OptimizationConfigs& optimizationConfigs, Time& time,
                        Preferences& preferences, const Platform::PlatformClasses* platformClasses);

    bool IsReady() const override { return _isReady; }
    Task<> LoadInitAsync() override;
    void Tick() override;
    void Dispose() override;

    int CurrentQualityLevel() const override;
    void SetQualityLevel(int level) override;
    bool IsAutoQualityEnabled() const override;
    void EnableAutoQuality() override;
    void DisableAutoQuality() override;
    void ForceQualityUpdate() override;

    void StartFPSCalculation(const std::optional<FPSContext>& context) override;
    void StopFPSCalculation(const std::optional<FPSContext>& context) override;
    void SendFPSEvents(const std::optional<FPSContext>& context) override;

    DeviceStatus GetDeviceStatus() const override;
    ThermalState GetCurrentThermalState() const override { return GetDeviceStatus().thermalState; }

    /// Null before the loading step.
    FpsMonitor* Monitor() const { return _fpsMonitor.get(); }
    Event<ThermalState> OnCriticalThermalState;

private:
    void Build(const OptimizationConfigData& data);
    Task<> Settle(OptimizationConfigData data);
    void TickParts();
    void Decide(const OptimizationConfigData& data);
    void OnBatteryStatusChange(BatteryStatus status, int percent);
    void OnPowerModeChange(PowerMode mode);

    IOrbinAnalyticsProvider& _analytics;
    IQualityProvider& _quality;
    IShaderVariantLoader& _shaderLoader;
    OptimizationConfigs& _configs;
    Time& _time;
    Preferences& _preferences;
    const Platform::PlatformClasses* _platformClasses;

    std::unique_ptr<FpsMonitor> _fpsMonitor;
    std::unique_ptr<DeviceStatusMonitor> _deviceMonitor;
    std::unique_ptr<FrameRateManager> _frameRateManager;
    std::unique_ptr<QualityAdjuster> _qualityAdjuster;
    std::vector<Subscription> _deviceSubscriptions;
    std::unordered_set<FPSContext> _adjustmentContexts;
    // Those of the remote record, made again only when it names others, since a decision should allocate nothing.
    std::vector<std::string> _decisionNames;
    std::vector<FPSContext> _decisionContexts;
    double _nextDecisionTime = 0;
    double _nextDeviceCheckTime = 0;
    double _currentTime = 0;
    bool _isReady = false;
};

class OptimizationInstaller {
public:
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
