/*
 * Supplies the votes that quality adjustment combines. The heat, battery and power-saving
 * strategies look only at the device's state and answer -1 or 0. The frame-rate strategy is the
 * one that can ask for a raise, comparing the rate with the thresholds the evaluator picks for
 * that same state.
 */
#include "Framework/Optimization/QualityAdjustmentStrategies.h"

#include "Framework/Optimization/QualityProvider.h"

namespace Quorvane::Framework {

ThresholdEvaluator::Thresholds ThresholdEvaluator::GetActiveThresholds(const DeviceStatus& status) const {
    // One condition whose own flag is set is enough to switch to the locked pair.
    const bool locked = (_config.IsHot(status) && _config.useFPSLockThresholdsInThermalThrottling) ||
                        (_config.IsSavingPower(status) && _config.useFPSLockThresholdsInLowPower) ||
                        (_config.IsLowBattery(status) && _config.useFPSLockThresholdsInLowBattery);
    if (locked)
        return {static_cast<float>(_config.lowPowerLowFPSThreshold),
                static_cast<float>(_config.lowPowerHighFPSThreshold)};
    return {static_cast<float>(_config.lowFPSThreshold), static_cast<float>(_config.highFPSThreshold)};
}

int ThermalAdjustmentStrategy::GetQualityChangeDirection(float, const DeviceStatus& status, int) const {
    // The level is ignored, so the answer stays -1 even at the lowest level, where the render
    // scale can still go down.
    return _config.IsHot(status) ? -1 : 0;
}

int BatteryAdjustmentStrategy::GetQualityChangeDirection(float, const DeviceStatus& status, int) const {
    return _config.IsLowBattery(status) ? -1 : 0;
}

int LowPowerAdjustmentStrategy::GetQualityChangeDirection(float, const DeviceStatus& status, int) const {
    return _config.IsSavingPower(status) ? -1 : 0;
}

int FpsBasedAdjustmentStrategy::GetQualityChangeDirection(float fps, const DeviceStatus& status,
                                                          int currentQualityLevel) const {
    const ThresholdEvaluator::Thresholds thresholds = _evaluator.GetActiveThresholds(status);
    const bool mayLower = currentQualityLevel > 0;
    // Without this, a render scale lowered at the lowest level would stay reduced for good once the top is reached.
    const bool mayRaise = currentQualityLevel < _quality.MaxQualityLevel() || _quality.CurrentRenderScale() < 1;
    // Both comparisons are strict: with thresholds of 25 and 50, rates from 25 to 50 inclusive
    // leave quality alone.
    if (mayLower && fps < thresholds.low)
        return -1;
    if (mayRaise && fps > thresholds.high)
        return +1;
    return 0;
}

} // namespace Quorvane::Framework
