/*
 * Reports heat, battery, power mode and safe area, either from Linux system files or from a
 * scripted reading that replaces them all. Callers reach the values by method name through
 * CallStatic, and each such query reads the files anew unless a script is set. The safe area comes
 * from the script alone, and SafeAreaFeed carries it to the screen in each Devices phase. A file
 * that is absent or malformed never throws; its value falls back to a default or an "unknown"
 * code.
 */
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"

#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Injection/Container.h"
#include "Engine/Time/Clock.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

namespace Quorvane::Platform {
namespace {

namespace fs = std::filesystem;

/// System files hold a word or a number; anything longer is not what we look for.
constexpr std::size_t MaxFileLength = 256;
/// Enough for any machine, and a bound against a strange folder.
constexpr int MaxEntries = 64;

// Returns the trimmed text, nothing when the file cannot be opened, and an empty string when it is
// blank. Text beyond MaxFileLength is cut off.
std::optional<std::string> ReadWord(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text(MaxFileLength, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was really read; the rest is still filled with zero characters.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<long long> ReadNumber(const fs::path& file) {
    const std::optional<std::string> word = ReadWord(file);
    if (!word)
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    // The whole word has to be the number: "45000" passes, while "45 C" and an empty word give
    // nothing.
    if (error != std::errc() || end != word->data() + word->size())
        return std::nullopt;
    return value;
}

/// The entries of a folder by name, at most MaxEntries of them; none when it cannot be read.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    // The error code overloads keep a missing or unreadable folder from throwing; the loop then
    // just ends.
    for (fs::directory_iterator it(folder, error), end; !error && it != end && entries.size() < MaxEntries;
         it.increment(error))
        entries.push_back(it->path());
    // A directory lists its entries in no set order; sorted, BAT0 comes before BAT1 whenever both
    // were read.
    std::ranges::sort(entries);
    return entries;
}

/// The hottest zone, in bands of ten degrees from 60 °C on.
int ThermalCode(const fs::path& root) {
    std::optional<long long> hottest;
    for (const fs::path& zone : Entries(root / "sys/class/thermal")) {
        if (!zone.filename().string().starts_with("thermal_zone"))
            continue;
        const std::optional<long long> milliCelsius = ReadNumber(zone / "temp");
        // Zero and negative temperatures do not count as readings.
        if (milliCelsius && *milliCelsius > 0)
            hottest = std::max(hottest.value_or(0), *milliCelsius);
    }
    // No usable zone at all, which is kept apart from 0, a device that is merely cool.
    if (!hottest)
        return -1;
    constexpr long long FirstBand = 60'000;
    constexpr long long BandWidth = 10'000;
    constexpr long long Shutdown = 6;
    if (*hottest < FirstBand)
        return 0;
    // In thousandths of a degree: 59,999 gives 0 above, 60,000 gives 1, 75,000 gives 2, and
    // everything from 110,000 on gives 6.
    return static_cast<int>(std::min((*hottest - FirstBand) / BandWidth + 1, Shutdown));
}

// Matching is exact, and an empty or unfamiliar word gives 1.
int BatteryCodeOf(const std::string& status) {
    if (status == "Charging")
        return 2;
    if (status == "Discharging")
        return 3;
    if (status == "Not charging")
        return 4;
    if (status == "Full")
        return 5;
    return 1;
}

/// The first battery of the system itself: a mouse's battery has the scope "Device".
void ReadBattery(const fs::path& root, DeviceReading& reading) {
    for (const fs::path& supply : Entries(root / "sys/class/power_supply")) {
        // A missing scope file compares unequal to "Device", so a battery that states no scope
        // counts as the system's own. A supply without a readable type is skipped.
        if (ReadWord(supply / "type") != "Battery" || ReadWord(supply / "scope") == "Device")
            continue;
        // A capacity of 87 becomes 0.87. If it cannot be read, the level keeps its default while
        // the status is still filled in.
        if (const std::optional<long long> percent = ReadNumber(supply / "capacity"))
            reading.batteryLevel = static_cast<float>(std::clamp(*percent, 0LL, 100LL)) / 100;
        reading.batteryCode = BatteryCodeOf(ReadWord(supply / "status").value_or(""));
        // Further batteries are not looked at. With no battery found, the reading keeps its
        // defaults.
        return;
    }
}

// Asks the firmware's profile first and the power profile daemon's saved state second; either is
// enough. If neither file can be read the answer is false.
bool IsLowPowerMode(const fs::path& root) {
    const std::string profile = ReadWord(root / "sys/firmware/acpi/platform_profile").value_or("");
    if (profile == "low-power" || profile == "quiet")
        return true;
    std::ifstream daemonState(root / "var/lib/power-profiles-daemon/state.ini");
    std::string line;
    // MaxEntries serves here as a limit on the lines read.
    for (int lines = 0; lines < MaxEntries && std::getline(daemonState, line); ++lines)
        if (line.starts_with("Profile=power-saver"))
            return true;
    return false;
}

/// Lays the device's insets on the screen at the start of every frame. Without insets the screen's own safe area
/// stands, but insets that went away give the whole screen back once.
class SafeAreaFeed {
public:
    SafeAreaFeed(Runtime& runtime, Screen& screen, std::shared_ptr<const DeviceStatusPlugin> plugin)
        : _screen(screen), _plugin(std::move(plugin)), _feeding(runtime.OnPhase(Phase::Devices, [this] { Feed(); })) {}

private:
    void Feed() {
        const ScreenInsets insets = _plugin->SafeAreaInsets();
        // In the first frame after insets vanish, _applied still holds the old ones, so this test
        // lets one more update through. While there are insets the area is set every frame and so
        // follows a changed screen size.
        if (insets == ScreenInsets{} && _applied == ScreenInsets{})
            return;
        _applied = insets;
        const Vector2 size(_screen.Size());
        // The origin is at the bottom left: on a 1080 by 1920 screen, insets of 90 at the top and
        // 60 at the bottom give (0, 60) to (1080, 1830).
        const Vector2 min = glm::clamp(Vector2(insets.left, insets.bottom), Vector2(0), size);
        // With min as the lower bound, insets larger than the screen give an empty area, not an
        // inverted one.
        const Vector2 max = glm::clamp(size - Vector2(insets.right, insets.top), min, size);
        _screen.SetSafeArea(Rect::Between(min, max));
    }

    Screen& _screen;
    std::shared_ptr<const DeviceStatusPlugin> _plugin;
    ScreenInsets _applied;
    // Declared last and so destroyed first, while the members that Feed uses still exist.
    Subscription _feeding;
};

} // namespace

DeviceReading ReadSystemDevice(const fs::path& root) {
    DeviceReading reading;
    reading.thermalCode = ThermalCode(root);
    ReadBattery(root, reading);
    reading.isLowPowerMode = IsLowPowerMode(root);
    return reading;
}

// The lock covers only the copy of the script. The files are read outside it, so Script and
// SafeAreaInsets do not wait for the disk.
DeviceReading DeviceStatusPlugin::Read() const {
    {
        const std::lock_guard lock(_mutex);
        if (_scripted)
            return *_scripted;
    }
    return ReadSystemDevice(_systemRoot);
}

void DeviceStatusPlugin::Script(std::optional<DeviceReading> reading) {
    const std::lock_guard lock(_mutex);
    _scripted = reading;
}

ScreenInsets DeviceStatusPlugin::SafeAreaInsets() const {
    const std::lock_guard lock(_mutex);
    return _scripted ? _scripted->safeAreaInsets : ScreenInsets{};
}

// Each query takes a complete reading and returns one value of it. Arguments are refused before
// the name is looked at, so even "Initialize" fails when given some.
PlatformValue DeviceStatusPlugin::CallStatic(const std::string& method, PlatformArguments arguments) {
    if (!arguments.empty())
        throw PlatformError("NoSuchMethodError", method + " takes no arguments");
    if (method == "Initialize")
        return {};
    if (method == "GetThermalStatus")
        return Read().thermalCode;
    if (method == "GetBatteryLevel")
        return Read().batteryLevel;
    if (method == "GetBatteryStatus")
        return Read().batteryCode;
    if (method == "IsLowPowerMode")
        return Read().isLowPowerMode;
    throw PlatformError("NoSuchMethodError", method);
}

void AddDeviceStatusPlugin(Runtime& runtime, PlatformClasses& classes) {
    auto plugin = std::make_shared<DeviceStatusPlugin>();
    const std::shared_ptr<Clock>& clock = runtime.Options().clock;
    // The machine's real state is used only with a clock that is set and is not a SteppedClock.
    // Otherwise the fixed Calm reading stands in, and results do not depend on the machine.
    if (!clock || dynamic_cast<const SteppedClock*>(clock.get()))
        plugin->Script(DeviceStatusPlugin::Calm);
    classes.Register(DeviceStatusPlugin::ClassName, plugin);
    runtime.Add<SafeAreaFeed>(runtime, runtime.Get<Screen>(), plugin);
    // The class registry, the feed and the container share this one plugin, so a script set
    // through any of them shows everywhere. The move comes last because the calls above still need
    // the pointer.
    runtime.Services().BindInstance(std::move(plugin));
}

} // namespace Quorvane::Platform
