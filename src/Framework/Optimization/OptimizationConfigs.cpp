/*
 * Makes the remote tuning usable and judges the device status against it. Sanitized corrects a
 * copy, with Keep for single numbers and Order for pairs of thresholds, and logs a warning for
 * each correction. Code that reads the uncorrected record while the game runs passes its durations
 * through SafeSeconds instead. Describe ties the fields to their names in the record.
 */
#include "Framework/Optimization/OptimizationConfigs.h"

#include "Engine/Rendering/QualitySettings.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "OptimizationService";
/// A day: longer waits are no waits at all.
constexpr float MaxSeconds = 86'400;
constexpr int MaxFrameRate = 1000;

// Brings a number to the nearest bound; the fallback serves only NaN. A frameRange of 5 becomes 10
// and not the default 600, and a lowBatteryThreshold of 1.5 becomes 1, while NaN there becomes
// 0.2. Integers cannot be NaN, so the fallback given for them is never used.
template <class T>
void Keep(T& value, T low, T high, T fallback, std::string_view name) {
    T kept = value;
    // NaN has to go before the clamp, whose comparisons are all false for it and would let it
    // through.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(kept))
            kept = fallback;
    }
    kept = std::clamp(kept, low, high);
    // NaN equals nothing, not even itself, so a replaced NaN goes on to the warning and the
    // assignment.
    if (kept == value)
        return;
    OrbinLog::LogWarning(Tag, fmt::format("{} {} is out of range; {} is used", name, value, kept));
    value = kept;
}

/// A low threshold above its high one would step quality down and up again without end.
void Order(int& low, int& high, std::string_view lowName, std::string_view highName) {
    // Equal thresholds are left as they are.
    if (low <= high)
        return;
    // Logged before the swap, so that the warning shows the values as they came: 59 and 45 are
    // reported, then become 45 and 59.
    OrbinLog::LogWarning(Tag, fmt::format("{} {} is above {} {}; the two are swapped", lowName, low, highName, high));
    std::swap(low, high);
}

} // namespace

// Relies on the ThermalState values rising with the heat: with the threshold at Serious, Critical
// is hot too.
bool OptimizationConfigData::IsHot(const DeviceStatus& status) const {
    return isThermalThrottlingEnabled && status.thermalState >= CriticalThermalState();
}

// A device that is not discharging is never low, however little charge it has. A charge equal to
// the threshold is low.
bool OptimizationConfigData::IsLowBattery(const DeviceStatus& status) const {
    return enableLowBattery && status.batteryStatus == BatteryStatus::Discharging &&
           status.batteryLevel <= lowBatteryThreshold;
}

bool OptimizationConfigData::IsSavingPower(const DeviceStatus& status) const {
    return enableLowPowerMode && status.powerMode == PowerMode::LowPower;
}

// Negative values become 0 and infinity becomes a day; NaN needs its own test, since a clamp would
// return it unchanged. Unlike Keep this logs nothing, so it can be called in every frame without
// filling the log.
float OptimizationConfigData::SafeSeconds(float seconds, float fallback) {
    return std::isnan(seconds) ? fallback : std::clamp(seconds, 0.0f, MaxSeconds);
}

OptimizationConfigData OptimizationConfigData::Sanitized() const {
    // A fresh record carries the initial values of the fields, so the fallbacks follow when a
    // default is changed in the struct.
    const OptimizationConfigData defaults;
    OptimizationConfigData data = *this;
    Keep(data.autoQualityUpdateInterval, 0.0f, MaxSeconds, defaults.autoQualityUpdateInterval,
         "autoQualityUpdateInterval");
    Keep(data.autoQualityChangeCooldown, 0.0f, MaxSeconds, defaults.autoQualityChangeCooldown,
         "autoQualityChangeCooldown");
    Keep(data.qualityAdjustmentImmediateDelay, 0.0f, MaxSeconds, defaults.qualityAdjustmentImmediateDelay,
         "qualityAdjustmentImmediateDelay");
    Keep(data.deviceCheckInterval, 0.0f, MaxSeconds, defaults.deviceCheckInterval, "deviceCheckInterval");
    Keep(data.consecutiveFramesThreshold, 1, std::numeric_limits<int>::max(), 1, "consecutiveFramesThreshold");
    // The negated comparison catches NaN as well as zero and negative steps, and the second test
    // catches infinity. There is no lowest step to clamp to, so the default is taken.
    if (!(data.fpsStepSize > 0) || !std::isfinite(data.fpsStepSize)) {
        OrbinLog::LogWarning(
            Tag, fmt::format("fpsStepSize {} is no step; {} is used", data.fpsStepSize, defaults.fpsStepSize));
        data.fpsStepSize = defaults.fpsStepSize;
    }
    Keep(data.maxQualitySteps, 1, std::numeric_limits<int>::max(), 1, "maxQualitySteps");
    Keep(data.renderScaleStep, 0.0f, 1.0f, defaults.renderScaleStep, "renderScaleStep");
    Keep(data.minRenderScale, QualitySettings::MinRenderScale, 1.0f, defaults.minRenderScale, "minRenderScale");
    // The same bounds as MinFrameRange and MaxFrameRange of FPSCalculator, which applies them
    // again; keep the two in step.
    Keep(data.frameRange, 10, 1000, defaults.frameRange, "frameRange");
    Keep(data.minFramesForEvaluation, 0, std::numeric_limits<int>::max(), 0, "minFramesForEvaluation");
    Keep(data.normalFrameRate, 0, MaxFrameRate, defaults.normalFrameRate, "normalFrameRate");
    Keep(data.lowPowerFrameRate, 0, MaxFrameRate, defaults.lowPowerFrameRate, "lowPowerFrameRate");
    // The bounds are the first and last state, so that CriticalThermalState can cast the number
    // back to a state between them.
    Keep(data.criticalThermalState, static_cast<int>(ThermalState::Unknown), static_cast<int>(ThermalState::Critical),
         defaults.criticalThermalState, "criticalThermalState");
    Keep(data.lowBatteryThreshold, 0.0f, 1.0f, defaults.lowBatteryThreshold, "lowBatteryThreshold");
    // The thresholds have no range of their own; only the order within each pair is put right.
    Order(data.lowFPSThreshold, data.highFPSThreshold, "lowFPSThreshold", "highFPSThreshold");
    Order(data.lowPowerLowFPSThreshold, data.lowPowerHighFPSThreshold, "lowPowerLowFPSThreshold",
          "lowPowerHighFPSThreshold");
    return data;
}

// Keeps the order of the names and any duplicates. One empty name throws out of the loop, and no
// list is returned.
std::vector<FPSContext> OptimizationConfigData::Contexts(const std::vector<std::string>& names) {
    std::vector<FPSContext> contexts;
    contexts.reserve(names.size());
    for (const std::string& name : names)
        contexts.push_back(FPSContext::Create(name));
    return contexts;
}

void OptimizationConfigData::Describe(Fields& fields) {
    fields.Add("autoQualityDecisionContexts", autoQualityDecisionContexts);
    fields.Add("qualityAdjustmentContexts", qualityAdjustmentContexts);
    // The name in the record differs from that of the member, which is easily overlooked when
    // either is renamed.
    fields.Add("isQualityUpdateEnabled", isAutoQualityUpdateEnabled);
    fields.Add("autoQualityUpdateInterval", autoQualityUpdateInterval);
    fields.Add("autoQualityChangeCooldown", autoQualityChangeCooldown);
    fields.Add("qualityAdjustmentImmediateDelay", qualityAdjustmentImmediateDelay);
    fields.Add("deviceCheckInterval", deviceCheckInterval);
    fields.Add("consecutiveFramesThreshold", consecutiveFramesThreshold);
    fields.Add("fpsStepSize", fpsStepSize);
    fields.Add("maxQualitySteps", maxQualitySteps);
    fields.Add("renderScaleStep", renderScaleStep);
    fields.Add("minRenderScale", minRenderScale);
    fields.Add("frameRange", frameRange);
    fields.Add("minFramesForEvaluation", minFramesForEvaluation);
    fields.Add("framesToIgnoreAtStart", framesToIgnoreAtStart);
    fields.Add("normalFrameRate", normalFrameRate);
    fields.Add("lowFPSThreshold", lowFPSThreshold);
    fields.Add("highFPSThreshold", highFPSThreshold);
    fields.Add("lowPowerFrameRate", lowPowerFrameRate);
    fields.Add("lowPowerLowFPSThreshold", lowPowerLowFPSThreshold);
    fields.Add("lowPowerHighFPSThreshold", lowPowerHighFPSThreshold);
    fields.Add("isThermalThrottlingEnabled", isThermalThrottlingEnabled);
    fields.Add("criticalThermalState", criticalThermalState);
    fields.Add("forceAutoQualityInThermalStress", forceAutoQualityInThermalStress);
    fields.Add("useFPSLockThresholdsInThermalThrottling", useFPSLockThresholdsInThermalThrottling);
    fields.Add("enableLowPowerMode", enableLowPowerMode);
    fields.Add("forceAutoQualityInLowPowerMode", forceAutoQualityInLowPowerMode);
    fields.Add("useFPSLockThresholdsInLowPower", useFPSLockThresholdsInLowPower);
    fields.Add("enableLowBattery", enableLowBattery);
    fields.Add("lowBatteryThreshold", lowBatteryThreshold);
    fields.Add("forceAutoQualityInLowBattery", forceAutoQualityInLowBattery);
    fields.Add("useFPSLockThresholdsInLowBattery", useFPSLockThresholdsInLowBattery);
    fields.Add("isShaderVariantLoadingEnabled", isShaderVariantLoadingEnabled);
}

} // namespace Quorvane::Framework
