// One reading of the device's battery, power mode and heat.
#pragma once

namespace Quorvane::Framework {

/// Ordered: a later one is hotter.
enum class ThermalState { Unknown = 0, Nominal = 1, Fair = 2, Serious = 3, Critical = 4 };
enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, Full = 3, NotCharging = 4 };
enum class PowerMode { Unknown = 0, Normal = 1, LowPower = 2, HighPerformance = 3 };

struct DeviceStatus {
    /// From 0 to 1; -1 when unknown.
    float batteryLevel = 0;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    PowerMode powerMode = PowerMode::Unknown;
    ThermalState thermalState = ThermalState::Unknown;
};

} // namespace Quorvane::Framework
