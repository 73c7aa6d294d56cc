// Compares each reading of the device with the one before, and tells of what changed.
#pragma once

#include "Engine/Core/Event.h"
#include "Framework/Optimization/DeviceStatusProviders.h"
#include "Framework/Optimization/OptimizationConfigs.h"

#include <memory>

namespace Quorvane::Framework {

class DeviceStatusMonitor {
public:
    DeviceStatusMonitor(std::unique_ptr<IDeviceStatusProvider> provider, OptimizationConfigData config);

    /// Reads the device and raises the events of what changed since the last check.
    DeviceStatus CheckDeviceStatus();
    /// Reads the device, and raises nothing.
    DeviceStatus GetCurrentStatus() { return _provider->GetDeviceStatus(); }

    /// A level as a whole percentage; -100 when unknown.
    static int PercentOf(float level);

    /// The state became at least the critical one, while thermal throttling is on.
    Event<ThermalState> OnCriticalThermalState;
    /// The status or the level changed; the level as a percentage.
    Event<BatteryStatus, int> OnBatteryStatusChange;
    Event<PowerMode> OnPowerModeChange;

private:
    std::unique_ptr<IDeviceStatusProvider> _provider;
    OptimizationConfigData _config;
    DeviceStatus _last{.batteryLevel = -1};
};

} // namespace Quorvane::Framework
