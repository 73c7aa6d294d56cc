// A run of the game on a clock that moves a quarter of a second per frame, so that times in log lines are exact, with
// a wall clock that a test can set back, a data folder kept across runs, and the pacing log collected.
#pragma once

#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Framework::Testing {

class MovableWallClock final : public Clock {
public:
    MovableWallClock() { _stepped.SetFrameLength(0.25); }

    double Elapsed() const override { return _stepped.Elapsed(); }
    DateTime UtcNow() const override { return _stepped.UtcNow() + shift; }
    void WaitForFrame(int frameRate, bool inRealTime) override { _stepped.WaitForFrame(frameRate, inRealTime); }

    std::chrono::seconds shift{0};

private:
    SteppedClock _stepped;
};

class PacingTest : public Quorvane::Testing::EngineTest {
public:
    // Public, for the steps in the tables of cases.
    PacingTest() { StartProcess(); }
    ~PacingTest() override { OrbinLog::SetOnLog({}); }

    /// A new process on the same installation.
    void StartProcess() {
        clock = std::make_shared<MovableWallClock>();
        RuntimeOptions options = DefaultOptions();
        options.dataFolder = _folder.Path();
        options.clock = clock;
        Restart(options);
        lines.clear();
        OrbinLog::SetOnLog([this](std::string_view tag, std::string_view message) {
            if (tag == "AdDisplayConditions")
                lines.emplace_back(message);
        });
    }

    const Time& EngineTime() { return Engine().GetTime(); }

    /// Runs frames until the unscaled clock reads `seconds`.
    void RunTo(double seconds) {
        while (EngineTime().UnscaledNow() < seconds)
            RunFrames();
        ASSERT_EQ(EngineTime().UnscaledNow(), seconds);
    }

    std::string LastLine() const { return lines.empty() ? std::string() : lines.back(); }

    OrbinFrameworkConfigs configs;
    std::shared_ptr<MovableWallClock> clock;
    std::vector<std::string> lines;

private:
    Quorvane::Testing::TemporaryFolder _folder;
};

} // namespace Quorvane::Framework::Testing
