// Where a reading of the device comes from: the platform's device-status class, with the system's battery as the
// fallback, or fixed answers for the editor and for platforms that have neither. No reading ever throws.
#pragma once

#include "Framework/Optimization/DeviceStatus.h"
#include "Platform/DeviceStatus/SystemBattery.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane::Platform {
class PlatformClasses;
}

namespace Quorvane::Framework {

class IDeviceStatusProvider {
public:
    virtual ~IDeviceStatusProvider() = default;
    virtual DeviceStatus GetDeviceStatus() = 0;
    virtual ThermalState GetThermalState() = 0;
    /// From 0 to 1; -1 when unknown.
    virtual float GetBatteryLevel() = 0;
    virtual BatteryStatus GetBatteryStatus() = 0;
    virtual PowerMode GetPowerMode() = 0;
};

/// Asks the platform's device-status class, as a phone build asks its system through a plug-in.
class AndroidDeviceStatusProvider final : public IDeviceStatusProvider {
public:
    using BatteryFallback = std::function<Platform::BatteryReading()>;

    /// Without classes, or without the device-status class among them, only the fallback answers.
    explicit AndroidDeviceStatusProvider(const Platform::PlatformClasses* classes,
                                         BatteryFallback fallback = Platform::ReadSystemBattery);

    bool IsPluginAvailable() const { return _isPluginAvailable; }
    bool IsInitialized() const { return _isInitialized; }
    void Initialize();

    DeviceStatus GetDeviceStatus() override;
    ThermalState GetThermalState() override;
    float GetBatteryLevel() override;
    BatteryStatus GetBatteryStatus() override;
    PowerMode GetPowerMode() override;

private:
    /// The names that a reading hands to the platform, made once, so that a reading allocates nothing.
    struct Names {
        std::string className;
        std::string thermalStatus = "GetThermalStatus";
        std::string batteryLevel = "GetBatteryLevel";
        std::string batteryStatus = "GetBatteryStatus";
        std::string lowPowerMode = "IsLowPowerMode";
    };

    template <class Result>
    Result Call(const std::string& method) const;

    const Platform::PlatformClasses* _classes;
    Names _names;
    BatteryFallback _fallback;
    bool _isPluginAvailable = false;
    bool _isInitialized = false;
};

/// A device on mains power, neither hot nor saving power.
class EditorDeviceStatusProvider final : public IDeviceStatusProvider {
public:
    DeviceStatus GetDeviceStatus() override;
    ThermalState GetThermalState() override { return ThermalState::Nominal; }
    float GetBatteryLevel() override { return 1; }
    BatteryStatus GetBatteryStatus() override { return BatteryStatus::Charging; }
    PowerMode GetPowerMode() override { return PowerMode::Normal; }
};

/// Knows nothing.
class DefaultDeviceStatusProvider final : public IDeviceStatusProvider {
public:
    /// Level 0, not -1, so that a first check reports a change of battery.
    DeviceStatus GetDeviceStatus() override { return {}; }
    ThermalState GetThermalState() override { return ThermalState::Unknown; }
    float GetBatteryLevel() override { return -1; }
    BatteryStatus GetBatteryStatus() override { return BatteryStatus::Unknown; }
    PowerMode GetPowerMode() override { return PowerMode::Unknown; }
};

class DeviceStatusProviderFactory {
public:
    /// Initialized.
    static std::unique_ptr<IDeviceStatusProvider> CreateProvider(const Platform::PlatformClasses* classes);
};

} // namespace Quorvane::Framework
