/*
 * Reads battery, heat and power mode from a Java class that is called by name, and maps its
 * numbers to the framework's enums. The constructor looks the class up once and settles whether it
 * can be used; its initialization is tried again before each full reading until it succeeds. The
 * getters catch and log a failed call one by one, so one failing value leaves the others intact.
 * Battery values then come from the fallback, while heat and power mode have fixed answers.
 */
#include "Framework/Optimization/DeviceStatusProviders.h"

#include "Framework/Logging/OrbinLog.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "AndroidDeviceStatusProvider";

// Folds seven codes into four states, so a step from 4 to 5 stays Critical and is no change to the
// monitor. An unlisted code gives Unknown, which orders below Nominal and so never looks hot by
// comparison.
ThermalState ThermalStateOf(int code) {
    switch (code) {
    case 0:
    case 1: return ThermalState::Nominal;
    case 2: return ThermalState::Fair;
    case 3: return ThermalState::Serious;
    case 4:
    case 5:
    case 6: return ThermalState::Critical;
    default: return ThermalState::Unknown;
    }
}

/// 0 charging, 1 discharging, 2 not charging, 3 full.
BatteryStatus BatteryStatusOf(int index) {
    // The order differs from the enum's, where Full is 3 and NotCharging is 4: casting index + 1
    // would swap those two.
    switch (index) {
    case 0: return BatteryStatus::Charging;
    case 1: return BatteryStatus::Discharging;
    case 2: return BatteryStatus::NotCharging;
    case 3: return BatteryStatus::Full;
    default: return BatteryStatus::Unknown;
    }
}

} // namespace

AndroidDeviceStatusProvider::AndroidDeviceStatusProvider(const Platform::PlatformClasses* classes,
                                                         BatteryFallback fallback)
    : _classes(classes), _names{.className = Platform::DeviceStatusPlugin::ClassName}, _fallback(std::move(fallback)) {
    try {
        // Thrown inside the try so that missing classes end in the same logged, plug-in-less state
        // as a class that cannot be opened. _isPluginAvailable is set after this test, so it also
        // vouches that _classes is not null.
        if (!_classes)
            throw Platform::PlatformError("ClassNotFoundException", Platform::DeviceStatusPlugin::ClassName);
        _classes->Open(Platform::DeviceStatusPlugin::ClassName);
        _isPluginAvailable = true;
        OrbinLog::Log(Tag, "Successfully loaded DeviceStatusMonitor Java class");
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, std::string("Failed to initialize Java plugin: ") + error.what());
    }
    Initialize();
}

void AndroidDeviceStatusProvider::Initialize() {
    // Does nothing once it has succeeded or when the class was not found, so it is cheap to call
    // before each reading. After a failure _isInitialized stays false, and the next call tries
    // again.
    if (_isInitialized || !_isPluginAvailable)
        return;
    try {
        _classes->CallStatic(Platform::DeviceStatusPlugin::ClassName, "Initialize");
        _isInitialized = true;
        OrbinLog::Log(Tag, "Android device status provider initialized successfully");
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, std::string("Error initializing Android device status provider: ") + error.what());
    }
}

template <class Result>
Result AndroidDeviceStatusProvider::Call(const std::string& method) const {
    // Callers must test _isPluginAvailable first, since _classes may be null. Exceptions pass
    // through to the getter, which knows what to answer instead.
    return _classes->CallStatic<Result>(_names.className, method);
}

DeviceStatus AndroidDeviceStatusProvider::GetDeviceStatus() {
    Initialize();
    // Locals fix the order of the calls to the platform: in the initializer below they would run
    // in the order of the struct's fields, with heat last.
    const ThermalState thermal = GetThermalState();
    const float level = GetBatteryLevel();
    const BatteryStatus status = GetBatteryStatus();
    const PowerMode power = GetPowerMode();
    return {.batteryLevel = level, .batteryStatus = status, .powerMode = power, .thermalState = thermal};
}

ThermalState AndroidDeviceStatusProvider::GetThermalState() {
    if (!_isPluginAvailable)
        return ThermalState::Unknown;
    try {
        return ThermalStateOf(Call<int>(_names.thermalStatus));
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, std::string("Error in GetThermalState: ") + error.what());
        return ThermalState::Unknown;
    }
}

float AndroidDeviceStatusProvider::GetBatteryLevel() {
    if (_isPluginAvailable) {
        try {
            // Returned as it comes, without the check that the fallback's level gets below.
            return Call<float>(_names.batteryLevel);
        } catch (const std::exception& error) {
            OrbinLog::LogError(Tag, std::string("Error in GetBatteryLevel: ") + error.what());
        }
    }
    const float level = _fallback().level;
    // Any negative level, and NaN too, for which the comparison is false, becomes the one unknown
    // value, -1.
    return level >= 0 ? level : -1;
}

BatteryStatus AndroidDeviceStatusProvider::GetBatteryStatus() {
    if (_isPluginAvailable) {
        try {
            // This count is two ahead of the index: 2 becomes 0, Charging, and 5 becomes 3, Full.
            // A 1 becomes -1, which the switch answers with Unknown.
            return BatteryStatusOf(Call<int>(_names.batteryStatus) - 2);
        } catch (const std::exception& error) {
            OrbinLog::LogError(Tag, std::string("Error in GetBatteryStatus: ") + error.what());
        }
    }
    // The system counts from unknown, a step before charging.
    const int status = _fallback().status;
    // Here the count is one ahead: 4 becomes 3, Full.
    return status > 0 ? BatteryStatusOf(status - 1) : BatteryStatus::Unknown;
}

// Without an answer the mode is Normal and not Unknown, so the monitor's first check reports a
// power mode even then.
PowerMode AndroidDeviceStatusProvider::GetPowerMode() {
    if (!_isPluginAvailable)
        return PowerMode::Normal;
    try {
        return Call<bool>(_names.lowPowerMode) ? PowerMode::LowPower : PowerMode::Normal;
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, std::string("Error in GetPowerMode: ") + error.what());
        return PowerMode::Normal;
    }
}

DeviceStatus EditorDeviceStatusProvider::GetDeviceStatus() {
    // The single getters in the header repeat these values, so change both together.
    return {.batteryLevel = 1,
            .batteryStatus = BatteryStatus::Charging,
            .powerMode = PowerMode::Normal,
            .thermalState = ThermalState::Nominal};
}

std::unique_ptr<IDeviceStatusProvider>
DeviceStatusProviderFactory::CreateProvider(const Platform::PlatformClasses* classes) {
    // Null classes are accepted: the provider then relies on its default fallback, the system's
    // battery.
    return std::make_unique<AndroidDeviceStatusProvider>(classes);
}

} // namespace Quorvane::Framework
