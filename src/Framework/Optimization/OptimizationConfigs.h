// The remote tuning of automatic quality and of the frame-rate cap. Durations are game seconds, rates frames a second.
#pragma once

#include "Framework/Configs/HalvexConfigWrapper.h"
#include "Framework/Optimization/DeviceStatus.h"
#include "Framework/Optimization/FPSContext.h"

#include <string>
#include <vector>

namespace Quorvane::Framework {

struct OptimizationConfigData final : IConfigurable {
    /// Whose worst median frame rate decides an adjustment.
    std::vector<std::string> autoQualityDecisionContexts;
    /// While one of these is current, adjustments are decided and made.
    std::vector<std::string> qualityAdjustmentContexts;
    /// The mode of a first start: automatic when true.
    bool isAutoQualityUpdateEnabled = true;
    float autoQualityUpdateInterval = 10;
    float autoQualityChangeCooldown = 10;
    /// Where the second after entering an adjustment context begins in which every frame decides.
    float qualityAdjustmentImmediateDelay = 2;
    float deviceCheckInterval = 5;
    int consecutiveFramesThreshold = 3;
    /// Frames a second of deviation for each level moved.
    float fpsStepSize = 5;
    int maxQualitySteps = 1;
    float renderScaleStep = 0.1f;
    float minRenderScale = 0.75f;
    /// Samples kept for each context, 10 to 1000.
    int frameRange = 600;
    int minFramesForEvaluation = 300;
    /// Carried for the backend's sake; nothing reads it.
    int framesToIgnoreAtStart = 250;
    int normalFrameRate = 60;
    int lowFPSThreshold = 45;
    int highFPSThreshold = 59;
    /// The cap while the device is hot, low on battery or saving power.
    int lowPowerFrameRate = 30;
    int lowPowerLowFPSThreshold = 25;
    int lowPowerHighFPSThreshold = 29;
    bool isThermalThrottlingEnabled = true;
    /// A ThermalState: from this one on the device counts as hot.
    int criticalThermalState = static_cast<int>(ThermalState::Serious);
    bool forceAutoQualityInThermalStress = true;
    bool useFPSLockThresholdsInThermalThrottling = true;
    bool enableLowPowerMode = true;
    bool forceAutoQualityInLowPowerMode = true;
    bool useFPSLockThresholdsInLowPower = true;
    bool enableLowBattery = true;
    /// A battery at or below this charge, 0 to 1, is low.
    float lowBatteryThreshold = 0.2f;
    bool forceAutoQualityInLowBattery = true;
    bool useFPSLockThresholdsInLowBattery = true;
    bool isShaderVariantLoadingEnabled = true;

    /// New lists at every call. Throws ArgumentError for an empty name.
    std::vector<FPSContext> AutoQualityDecisionFPSContexts() const { return Contexts(autoQualityDecisionContexts); }
    std::vector<FPSContext> QualityAdjustmentFPSContexts() const { return Contexts(qualityAdjustmentContexts); }

    ThermalState CriticalThermalState() const { return static_cast<ThermalState>(criticalThermalState); }
    bool IsHot(const DeviceStatus& status) const;
    bool IsLowBattery(const DeviceStatus& status) const;
    bool IsSavingPower(const DeviceStatus& status) const;

    /// A duration of the remote record as it can be used: NaN gives the fallback, and it lies between 0 and a day.
    static float SafeSeconds(float seconds, float fallback);

    /// A copy whose numbers can do no harm: a remote value that is out of its range, or no number, is brought into
    /// it or replaced by the default, with a warning.
    OptimizationConfigData Sanitized() const;

    void Describe(Fields& fields);

private:
    static std::vector<FPSContext> Contexts(const std::vector<std::string>& names);
};

class OptimizationConfigs final : public HalvexConfigWrapper<OptimizationConfigs, OptimizationConfigData> {
public:
    std::string_view RuleName() const override { return "Optimization Configs"; }
    std::string_view ConfigName() const override { return "OptimizationConfigs"; }
};

} // namespace Quorvane::Framework
