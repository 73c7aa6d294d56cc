// A running engine on a stepped clock whose frame length a test sets, a data folder that outlives restarts, the
// framework's log lines, and a device whose readings the test scripts.
#pragma once

#include "Engine/Time/Clock.h"
#include "Framework/Logging/OrbinLog.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"
#include "Support/EngineTest.h"

#include <algorithm>
#include <memory>

namespace Quorvane::Framework::Testing {

class OptimizationTest : public Quorvane::Testing::EngineTest {
protected:
    OptimizationTest() { StartEngine(); }
    ~OptimizationTest() override { OrbinLog::SetOnLog({}); }

    /// A new run on the same data folder, as after the player left the game.
    void StartEngine() {
        RuntimeOptions options = DefaultOptions();
        options.dataFolder = _folder.Path();
        clock = std::make_shared<SteppedClock>();
        options.clock = clock;
        Restart(options);
        OrbinLog::SetOnLog([this](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }

    /// Frames of this many a second from now on.
    void SetFrameRate(double framesPerSecond) { clock->SetFrameLength(1 / framesPerSecond); }

    void ScriptDevice(Platform::DeviceReading reading) { Get<Platform::DeviceStatusPlugin>().Script(reading); }

    bool WasLoggedByFramework(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }
    int CountLogged(std::string_view line) const { return static_cast<int>(std::ranges::count(lines, line)); }

    static constexpr Platform::DeviceReading CalmDevice{
        .thermalCode = 0, .batteryLevel = 0.8f, .batteryCode = 2, .isLowPowerMode = false};

    std::shared_ptr<SteppedClock> clock;
    std::vector<std::string> lines;

private:
    Quorvane::Testing::TemporaryFolder _folder;
};

} // namespace Quorvane::Framework::Testing
