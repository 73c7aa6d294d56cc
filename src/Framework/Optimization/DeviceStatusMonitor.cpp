/*
 * Each check takes one reading, stores it as the new reference and raises an event for each part
 * that differs from the one before. The first check is compared with an all-unknown status, so
 * whatever is known by then can count as a change.
 */
#include "Framework/Optimization/DeviceStatusMonitor.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Framework {
namespace {

bool LevelChanged(float last, float current) {
    constexpr float Tolerance = 1e-6f;
    // The tolerance is relative to the larger level. Two zeros make both sides 0 and pass the
    // first test, so the inequality is needed to call them unchanged.
    return std::abs(current - last) >= Tolerance * std::max(std::abs(last), std::abs(current)) && current != last;
}

} // namespace

DeviceStatusMonitor::DeviceStatusMonitor(std::unique_ptr<IDeviceStatusProvider> provider, OptimizationConfigData config)
    : _provider(std::move(provider)), _config(std::move(config)) {}

int DeviceStatusMonitor::PercentOf(float level) {
    const float percent = level * 100;
    // A platform may answer anything: the percentage saturates, and no number is unknown.
    if (std::isnan(percent))
        return -100;
    // Clamping comes before the cast, which is undefined for a float outside int's range. A level
    // of 0.125 gives 12.5 and, in the default rounding mode, 12; the unknown level -1 gives -100.
    return static_cast<int>(std::nearbyint(std::clamp(percent, -100.0f, 100.0f)));
}

DeviceStatus DeviceStatusMonitor::CheckDeviceStatus() {
    const DeviceStatus current = _provider->GetDeviceStatus();
    // Stored before any event is raised, so a handler that checks again compares with this reading
    // and does not repeat its events.
    const DeviceStatus last = std::exchange(_last, current);
    // Staying in the same hot state raises nothing more; moving from one hot state to another
    // raises again.
    if (current.thermalState != last.thermalState && _config.IsHot(current))
        OnCriticalThermalState.Raise(current.thermalState);
    if (current.batteryStatus != last.batteryStatus || LevelChanged(last.batteryLevel, current.batteryLevel))
        OnBatteryStatusChange.Raise(current.batteryStatus, PercentOf(current.batteryLevel));
    if (current.powerMode != last.powerMode)
        OnPowerModeChange.Raise(current.powerMode);
    return current;
}

} // namespace Quorvane::Framework
