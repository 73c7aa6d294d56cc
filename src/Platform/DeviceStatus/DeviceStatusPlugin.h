// The device-status platform class: the system's heat, battery and power-saving mode, in the codes that a phone's
// system gives them, so that the framework reads every platform alike. It also tells the screen which of its edges a
// notch or a rounded corner covers; a desktop's screen has no such edges, so its safe area is the whole screen.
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

/// Pixels along each edge of the screen that a notch or a rounded corner covers.
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const ScreenInsets&) const = default;
};

struct DeviceReading {
    /// 0 none, 1 light, 2 moderate, 3 severe, 4 critical, 5 emergency, 6 shutdown; -1 unknown.
    int thermalCode = -1;
    /// From 0 to 1; -1 unknown.
    float batteryLevel = -1;
    /// 1 unknown, 2 charging, 3 discharging, 4 not charging, 5 full.
    int batteryCode = 1;
    bool isLowPowerMode = false;
    /// None on a desktop.
    ScreenInsets safeAreaInsets;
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
    /// The scripted insets, else none: a desktop's system has no notch to read.
    ScreenInsets SafeAreaInsets() const;

    /// "Initialize", "GetThermalStatus", "GetBatteryLevel", "GetBatteryStatus" and "IsLowPowerMode", without arguments.
    PlatformValue CallStatic(const std::string& method, PlatformArguments arguments) override;

private:
    std::filesystem::path _systemRoot;
    mutable std::mutex _mutex;
    std::optional<DeviceReading> _scripted;
};

/// Registers the class and binds it in the engine's container, where tests find it. Under the stepped clock it
/// answers Calm until scripted otherwise. At the start of every frame the screen's safe area becomes the screen less
/// the insets, while there are any.
void AddDeviceStatusPlugin(Runtime& runtime, PlatformClasses& classes);

} // namespace Quorvane::Platform
