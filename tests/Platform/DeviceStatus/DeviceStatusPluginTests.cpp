// The device-status class over a made-up system folder: which files it reads, how it turns them into codes, and that
// files it does not expect give unknown answers rather than trouble.
#include "Engine/Application/Screen.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Quorvane::Platform {
namespace {

// Builds a small system tree in a temporary folder that takes the place of the root, so the paths
// have no leading slash. Values end in a newline, which the reader has to cope with.
class DeviceStatusPluginTest : public testing::Test {
protected:
    // Writing the same name again replaces its files, which lets one test go through several
    // states of one battery.
    void Battery(const std::string& name, const std::string& capacity, const std::string& status,
                 const std::string& scope = "System") const {
        const std::string folder = "sys/class/power_supply/" + name + "/";
        root.Write(folder + "type", "Battery\n");
        root.Write(folder + "scope", scope + "\n");
        root.Write(folder + "capacity", capacity + "\n");
        root.Write(folder + "status", status + "\n");
    }

    // Thousandths of a degree: "45000" is 45 °C.
    void Zone(int number, const std::string& milliCelsius) const {
        root.Write("sys/class/thermal/thermal_zone" + std::to_string(number) + "/temp", milliCelsius + "\n");
    }

    // Reads the folder anew on each call, so a test can change files between two readings.
    DeviceReading Read() const { return ReadSystemDevice(root.Path()); }

    Testing::TemporaryFolder root;
};

// These are the unknown answers: -1 for heat and level, and 1 for the battery status, the same
// code that the text "Unknown" gives.
TEST_F(DeviceStatusPluginTest, AnEmptySystemKnowsNothing) {
    const DeviceReading reading = Read();
    EXPECT_EQ(reading.thermalCode, -1);
    EXPECT_EQ(reading.batteryLevel, -1);
    EXPECT_EQ(reading.batteryCode, 1);
    EXPECT_FALSE(reading.isLowPowerMode);
}

TEST_F(DeviceStatusPluginTest, TheSystemBatteryTheHottestZoneAndThePowerProfileAreRead) {
    // Its "Device" scope marks it as belonging to an accessory. It differs from BAT0 in level and
    // status, so picking the wrong one fails both checks.
    Battery("hidpp_battery_0", "90", "Charging", "Device");
    Battery("BAT0", "15", "Discharging");
    // A supply that is no battery and has no capacity file must not disturb the reading.
    root.Write("sys/class/power_supply/AC/type", "Mains\n");
    // The cooler zone alone would give code 0, so code 3 proves that the hottest one counts.
    Zone(0, "45000");
    Zone(1, "83000");
    root.Write("sys/firmware/acpi/platform_profile", "low-power\n");
    const DeviceReading reading = Read();
    EXPECT_FLOAT_EQ(reading.batteryLevel, 0.15f) << "A mouse's battery is not the device's.";
    EXPECT_EQ(reading.batteryCode, 3);
    EXPECT_EQ(reading.thermalCode, 3);
    EXPECT_TRUE(reading.isLowPowerMode);
}

// 59999 and 60000 pin the exact step from 0 to 1, and 79000 and 80000 enclose the one from 2 to 3.
// Zero and below count as no reading rather than as cold.
TEST_F(DeviceStatusPluginTest, TemperaturesAndStatusesMapToTheirCodes) {
    struct Case {
        std::string milliCelsius;
        int code;
    };
    for (const Case& c : {Case{"59999", 0}, Case{"60000", 1}, Case{"79000", 2}, Case{"80000", 3}, Case{"95000", 4},
                          Case{"105000", 5}, Case{"250000", 6}, Case{"0", -1}, Case{"-5000", -1}}) {
        Zone(0, c.milliCelsius);
        EXPECT_EQ(Read().thermalCode, c.code) << c.milliCelsius;
    }
    struct Status {
        std::string text;
        int code;
    };
    for (const Status& s : {Status{"Charging", 2}, Status{"Discharging", 3}, Status{"Not charging", 4},
                            Status{"Full", 5}, Status{"Unknown", 1}}) {
        Battery("BAT0", "50", s.text);
        EXPECT_EQ(Read().batteryCode, s.code) << s.text;
    }
}

// Either source is enough: the firmware profile still says "balanced" when the daemon's file turns
// the answer to true.
TEST_F(DeviceStatusPluginTest, TheDaemonsPowerSaverCountsAsLowPower) {
    root.Write("sys/firmware/acpi/platform_profile", "balanced\n");
    EXPECT_FALSE(Read().isLowPowerMode);
    root.Write("var/lib/power-profiles-daemon/state.ini", "[State]\nProfile=power-saver\n");
    EXPECT_TRUE(Read().isLowPowerMode);
}

// Text that gives no usable number is unknown, while a readable number beyond the range is
// clamped: a capacity of 250 becomes a full 1.
TEST_F(DeviceStatusPluginTest, StrangeFilesGiveUnknownOrSaturatedReadings) {
    Battery("BAT0", "99999999999999999999999", "Discharging");
    Zone(0, "hot");
    Zone(1, std::string(10'000, '9'));
    const DeviceReading reading = Read();
    EXPECT_EQ(reading.batteryLevel, -1) << "A number too long for any type is none.";
    EXPECT_EQ(reading.thermalCode, -1);

    Battery("BAT0", "250", "Discharging");
    EXPECT_EQ(Read().batteryLevel, 1);
}

// The file values 0.4 and 5 differ from the scripted 0.1 and 3, so each answer shows where it came
// from.
TEST_F(DeviceStatusPluginTest, TheClassAnswersItsFiveCallsFromTheScriptOrTheSystem) {
    Battery("BAT0", "40", "Full");
    PlatformClasses classes;
    // Held as well as registered, so the test can script the same object that answers the calls.
    auto plugin = std::make_shared<DeviceStatusPlugin>(root.Path());
    classes.Register(DeviceStatusPlugin::ClassName, plugin);
    const std::string name = DeviceStatusPlugin::ClassName;
    // monostate is the answer of a call that returns nothing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(classes.CallStatic(name, "Initialize")));
    EXPECT_FLOAT_EQ(classes.CallStatic<float>(name, "GetBatteryLevel"), 0.4f);
    EXPECT_EQ(classes.CallStatic<int>(name, "GetBatteryStatus"), 5);

    plugin->Script(DeviceReading{.thermalCode = 4, .batteryLevel = 0.1f, .batteryCode = 3, .isLowPowerMode = true});
    EXPECT_EQ(classes.CallStatic<int>(name, "GetThermalStatus"), 4);
    EXPECT_FLOAT_EQ(classes.CallStatic<float>(name, "GetBatteryLevel"), 0.1f);
    EXPECT_EQ(classes.CallStatic<int>(name, "GetBatteryStatus"), 3);
    EXPECT_TRUE(classes.CallStatic<bool>(name, "IsLowPowerMode"));
    // Taking the script away brings the files back: "Full" is 5 again.
    plugin->Script(std::nullopt);
    EXPECT_EQ(classes.CallStatic<int>(name, "GetBatteryStatus"), 5);

    // An unknown method and an argument too many are both errors, not unknown readings.
    EXPECT_THROW(classes.CallStatic(name, "GetSomethingElse"), PlatformError);
    EXPECT_THROW(classes.CallStatic(name, "GetBatteryLevel", {PlatformValue(1)}), PlatformError);
}

// Uses the class as the engine registers it, instead of one built over a folder.
class SteppedDeviceStatusTest : public Testing::EngineTest {};

// Calm means code 0 for heat, a full battery and status 2, the code of "Charging", whatever the
// machine running the test reports.
TEST_F(SteppedDeviceStatusTest, UnderTheSteppedClockTheDeviceIsCalmUntilScripted) {
    const std::string name = DeviceStatusPlugin::ClassName;
    const PlatformClasses& classes = Get<PlatformClasses>();
    EXPECT_EQ(classes.CallStatic<int>(name, "GetThermalStatus"), 0);
    EXPECT_EQ(classes.CallStatic<float>(name, "GetBatteryLevel"), 1);
    EXPECT_EQ(classes.CallStatic<int>(name, "GetBatteryStatus"), 2);
    EXPECT_FALSE(classes.CallStatic<bool>(name, "IsLowPowerMode"));
    Get<DeviceStatusPlugin>().Script(DeviceReading{.thermalCode = 5});
    EXPECT_EQ(classes.CallStatic<int>(name, "GetThermalStatus"), 5);
}

// The area's origin is the lower left corner, so its y is the bottom inset: 1080 - 10 - 20 = 1050
// wide and 2340 - 80 - 40 = 2220 high.
TEST_F(SteppedDeviceStatusTest, TheSafeAreaIsTheWholeScreenUntilANotchIsScripted) {
    Screen& screen = Get<Screen>();
    screen.SetSize({1080, 2340});
    RunFrames();
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 2340}));

    // Starts from the calm reading so that nothing but the insets changes.
    DeviceReading notched = DeviceStatusPlugin::Calm;
    notched.safeAreaInsets = {.left = 10, .right = 20, .top = 80, .bottom = 40};
    Get<DeviceStatusPlugin>().Script(notched);
    RunFrames();
    EXPECT_EQ(screen.SafeArea(), (Rect{10, 40, 1050, 2220}));
    screen.SetSize({2340, 1080}); // Turned: the window measures the screen anew.
    RunFrames();
    // The insets keep their sides when the screen turns: 2340 - 30 = 2310 and 1080 - 120 = 960.
    EXPECT_EQ(screen.SafeArea(), (Rect{10, 40, 2310, 960}));

    Get<DeviceStatusPlugin>().Script(DeviceStatusPlugin::Calm);
    RunFrames();
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 2340, 1080}));
}

} // namespace
} // namespace Quorvane::Platform
