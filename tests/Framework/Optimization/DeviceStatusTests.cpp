// The provider over a scripted device-status class and without one, and the monitor's change detection.
#include "Framework/Optimization/DeviceStatusMonitor.h"
#include "OptimizationTest.h"
#include "Platform/Bridge/PlatformMethods.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

/// A device-status class that answers each call with what the test put there, or raises.
struct ScriptedClass {
    // The handlers read the fields when they are called, so a test can change an answer after the
    // provider is built. For the same reason this object must stay where it was constructed: a
    // copy would still answer from the original's fields.
    ScriptedClass() {
        auto methods = std::make_shared<Platform::PlatformMethods>();
        // Initialize does not go through Answer, so it succeeds even while fails is set.
        methods->Define("Initialize", [] {})
            .Define("GetThermalStatus", [this] { return Answer(thermal); })
            .Define("GetBatteryLevel", [this] { return Answer(level); })
            .Define("GetBatteryStatus", [this] { return Answer(status); })
            .Define("IsLowPowerMode", [this] { return Answer(lowPower); });
        classes.Register(Platform::DeviceStatusPlugin::ClassName, methods);
    }

    template <class T>
    T Answer(T value) const {
        if (fails)
            throw Platform::PlatformError("IllegalStateException", "no service");
        return value;
    }

    Platform::PlatformClasses classes;
    // The starting values describe an unremarkable device: by the tables in the first test, code 1
    // is Nominal and code 3 is Discharging.
    int thermal = 1;
    float level = 0.5f;
    int status = 3;
    bool lowPower = false;
    bool fails = false;
};

class DeviceStatusTest : public Testing::OptimizationTest {
protected:
    // The provider gets a pointer into the fixture and must not outlive it, whereas the fallback
    // reading is copied into the lambda and may be a temporary.
    AndroidDeviceStatusProvider Provider(Platform::BatteryReading fallback = {}) {
        return AndroidDeviceStatusProvider(&scripted.classes, [fallback] { return fallback; });
    }

    ScriptedClass scripted;
};

// One provider serves both tables, so it has to ask the class again at each call; a remembered
// answer would fail from the second entry on. The outer entries check the edges: -1 and 7 are no
// thermal states, and 1 and 6 give an unknown battery.
TEST_F(DeviceStatusTest, CodesOfTheClassMapToStates) {
    AndroidDeviceStatusProvider provider = Provider();
    EXPECT_TRUE(provider.IsPluginAvailable());
    EXPECT_TRUE(provider.IsInitialized());
    const std::pair<int, ThermalState> thermal[] = {{-1, ThermalState::Unknown}, {0, ThermalState::Nominal},
                                                    {1, ThermalState::Nominal},  {2, ThermalState::Fair},
                                                    {3, ThermalState::Serious},  {4, ThermalState::Critical},
                                                    {6, ThermalState::Critical}, {7, ThermalState::Unknown}};
    for (const auto& [code, state] : thermal) {
        scripted.thermal = code;
        EXPECT_EQ(provider.GetThermalState(), state) << code;
    }
    const std::pair<int, BatteryStatus> battery[] = {{1, BatteryStatus::Unknown},     {2, BatteryStatus::Charging},
                                                     {3, BatteryStatus::Discharging}, {4, BatteryStatus::NotCharging},
                                                     {5, BatteryStatus::Full},        {6, BatteryStatus::Unknown}};
    for (const auto& [code, state] : battery) {
        scripted.status = code;
        EXPECT_EQ(provider.GetBatteryStatus(), state) << code;
    }
    scripted.lowPower = true;
    scripted.level = 0.33f;
    // The loops left thermal at 7 and status at 6, so the combined reading is checked just for the
    // two fields set above.
    const DeviceStatus status = provider.GetDeviceStatus();
    EXPECT_EQ(status.powerMode, PowerMode::LowPower);
    EXPECT_FLOAT_EQ(status.batteryLevel, 0.33f);
}

TEST_F(DeviceStatusTest, FailingCallsAreLoggedAndAnsweredFromTheFallback) {
    // The fallback numbers its battery states differently from the class: 2 is Discharging here,
    // while the class's 2 is Charging. It covers the battery alone; heat becomes Unknown and power
    // Normal when their calls raise.
    AndroidDeviceStatusProvider provider = Provider({.level = 0.7f, .status = 2});
    scripted.fails = true;
    const DeviceStatus status = provider.GetDeviceStatus();
    EXPECT_EQ(status.thermalState, ThermalState::Unknown);
    EXPECT_FLOAT_EQ(status.batteryLevel, 0.7f);
    EXPECT_EQ(status.batteryStatus, BatteryStatus::Discharging);
    EXPECT_EQ(status.powerMode, PowerMode::Normal);
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith(
                           "AndroidDeviceStatusProvider: Error in GetThermalState: IllegalStateException")));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("AndroidDeviceStatusProvider: Error in GetPowerMode: ")));
}

TEST_F(DeviceStatusTest, WithoutTheClassOnlyTheSystemBatteryAnswers) {
    // With no classes to look in, construction still succeeds and leaves a log line, and the
    // battery comes from the lambda: 4 is Full in its numbering, where the class uses 5.
    AndroidDeviceStatusProvider provider(nullptr, [] { return Platform::BatteryReading{.level = -1, .status = 4}; });
    EXPECT_FALSE(provider.IsPluginAvailable());
    EXPECT_THAT(lines, testing::Contains(
                           testing::StartsWith("AndroidDeviceStatusProvider: Failed to initialize Java plugin: ")));
    const DeviceStatus status = provider.GetDeviceStatus();
    EXPECT_EQ(status.thermalState, ThermalState::Unknown);
    EXPECT_EQ(status.batteryLevel, -1);
    EXPECT_EQ(status.batteryStatus, BatteryStatus::Full);
    EXPECT_EQ(status.powerMode, PowerMode::Normal);
    // A level of -1 stays recognisable as a percentage: it becomes -100 and is not clamped to the
    // 0 of an empty battery.
    EXPECT_EQ(DeviceStatusMonitor::PercentOf(status.batteryLevel), -100);
}

/// Answers the reading that the test last put there.
class FixedProvider final : public IDeviceStatusProvider {
public:
    // Holding a reference lets a test edit its DeviceStatus after the monitor has taken ownership
    // of this provider; the referred object must outlive the monitor.
    explicit FixedProvider(DeviceStatus& status) : _status(status) {}
    DeviceStatus GetDeviceStatus() override { return _status; }
    ThermalState GetThermalState() override { return _status.thermalState; }
    float GetBatteryLevel() override { return _status.batteryLevel; }
    BatteryStatus GetBatteryStatus() override { return _status.batteryStatus; }
    PowerMode GetPowerMode() override { return _status.powerMode; }

private:
    DeviceStatus& _status;
};

class DeviceStatusMonitorTest : public testing::Test {
protected:
    // Has to run before Check, because monitor is null until then. Each event becomes a word and
    // the numbers of its values, so one list shows both what was raised and in what order.
    void Watch(OptimizationConfigData config = {}) {
        monitor = std::make_unique<DeviceStatusMonitor>(std::make_unique<FixedProvider>(status), config);
        _subscriptions.push_back(monitor->OnCriticalThermalState.Subscribe(
            [this](ThermalState state) { events.push_back(fmt::format("hot {}", static_cast<int>(state))); }));
        _subscriptions.push_back(monitor->OnBatteryStatusChange.Subscribe([this](BatteryStatus battery, int percent) {
            events.push_back(fmt::format("battery {} {}", static_cast<int>(battery), percent));
        }));
        _subscriptions.push_back(monitor->OnPowerModeChange.Subscribe(
            [this](PowerMode mode) { events.push_back(fmt::format("power {}", static_cast<int>(mode))); }));
    }

    std::vector<std::string> Check() {
        events.clear();
        monitor->CheckDeviceStatus();
        return events;
    }

    DeviceStatus status{.batteryLevel = 0.5f,
                        .batteryStatus = BatteryStatus::Discharging,
                        .powerMode = PowerMode::Normal,
                        .thermalState = ThermalState::Nominal};
    std::unique_ptr<DeviceStatusMonitor> monitor;
    std::vector<std::string> events;

private:
    // Declared after monitor, so destroyed before it: the subscriptions end while the events they
    // belong to still exist.
    std::vector<Subscription> _subscriptions;
};

TEST_F(DeviceStatusMonitorTest, OnlyChangesRaiseEvents) {
    Watch();
    EXPECT_THAT(Check(), testing::ElementsAre("battery 2 50", "power 1")) << "The first check finds all new.";
    EXPECT_THAT(Check(), testing::IsEmpty());
    status.batteryLevel = 0.49f;
    EXPECT_THAT(Check(), testing::ElementsAre("battery 2 49"));
    status.thermalState = ThermalState::Serious;
    EXPECT_THAT(Check(), testing::ElementsAre("hot 3"));
    status.thermalState = ThermalState::Critical;
    EXPECT_THAT(Check(), testing::ElementsAre("hot 4"));
    status.thermalState = ThermalState::Fair;
    status.powerMode = PowerMode::LowPower;
    EXPECT_THAT(Check(), testing::ElementsAre("power 2"));
    EXPECT_EQ(monitor->GetCurrentStatus().powerMode, PowerMode::LowPower);
    status.powerMode = PowerMode::Normal;
    // Were this call to store Normal as the last mode, the next check would see no change and
    // return nothing.
    monitor->GetCurrentStatus();
    EXPECT_THAT(Check(), testing::ElementsAre("power 1")) << "A reading without detection changes no last value.";
}

TEST_F(DeviceStatusMonitorTest, NoHeatIsReportedWithThrottlingOffAndStrangeLevelsSaturate) {
    OptimizationConfigData config;
    config.isThermalThrottlingEnabled = false;
    Watch(config);
    status.thermalState = ThermalState::Critical;
    // Infinity becomes 100 and NaN becomes -100, the same as a level of -1; converting either to
    // int directly would be undefined behaviour in C++.
    status.batteryLevel = std::numeric_limits<float>::infinity();
    EXPECT_THAT(Check(), testing::ElementsAre("battery 2 100", "power 1"));
    status.batteryLevel = std::numeric_limits<float>::quiet_NaN();
    status.batteryStatus = BatteryStatus::Charging;
    EXPECT_THAT(Check(), testing::ElementsAre("battery 1 -100"));
}

} // namespace
} // namespace Quorvane::Framework
