// The device-status platform class: the system's heat, battery and power-saving mode, in the codes that a phone's
// system gives them, so that the framework reads every platform alike.
//
// On Linux it reads the battery of /sys/class/power_supply, the hottest of /sys/class/thermal, and the platform's
// power profile. What the system does not offer is unknown. Tests script the readings, and under the stepped clock,
// as in tests and the driver, the device is a calm one until scripted otherwise, so that no run depends on the heat
// or the battery of the machine it runs on.
#pragma once

#include "Platform/Bridge/PlatformClasses.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace Quorvane {
class Runtime;
}

namespace Quorvane::Platform {

struct DeviceReading {
    /// 0 none, 1 light, 2 moderate, 3 severe, 4 critical, 5 emergency, 6 shutdown; -1 unknown.
    int thermalCode = -1;
    /// From 0 to 1; -1 unknown.
    float batteryLevel = -1;
    /// 1 unknown, 2 charging, 3 discharging, 4 not charging, 5 full.
    int batteryCode = 1;
    bool isLowPowerMode = false;
};

/// Reads the system below `root`, which is "/" but for tests.
DeviceReading ReadSystemDevice(const std::filesystem::path& root);

class DeviceStatusPlugin final : public IPlatformClass {
public:
    static constexpr const char* ClassName = "com.quorvane.platform.DeviceStatusMonitor";
    /// Cool, charging, full and not saving power.
    static constexpr DeviceReading Calm{.thermalCode = 0, .batteryLevel = 1, .batteryCode = 2, .isLowPowerMode = false};

    explicit DeviceStatusPlugin(std::filesystem::path systemRoot = "/") : _systemRoot(std::move(systemRoot)) {}

    /// The scripted reading, else a fresh one from the system.
    DeviceReading Read() const;
    /// Without a reading, the system answers again.
    void Script(std::optional<DeviceReading> reading);

    /// "Initialize", "GetThermalStatus", "GetBatteryLevel", "GetBatteryStatus" and "IsLowPowerMode", without arguments.
    PlatformValue CallStatic(const std::string& method, PlatformArguments arguments) override;

private:
    std::filesystem::path _systemRoot;
    mutable std::mutex _mutex;
    std::optional<DeviceReading> _scripted;
};

/// Registers the class and binds it in the engine's container, where tests find it. Under the stepped clock it
/// answers Calm until scripted otherwise.
void AddDeviceStatusPlugin(Runtime& runtime, PlatformClasses& classes);

} // namespace Quorvane::Platform
