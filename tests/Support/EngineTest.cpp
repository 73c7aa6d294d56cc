/*
 * Runs a real engine inside a test and watches its log. Start builds the runtime, subscribes to
 * the log and then adds the subsystems and the desktop platform; the destructor shuts it all down
 * and turns leftover unhandled errors into a failure.
 */
#include "Support/EngineTest.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Subsystems.h"
#include "Engine/Time/Time.h"
#include "Platform/DesktopPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quorvane::Testing {

RuntimeOptions EngineTest::DefaultOptions() {
    return {.assetFolder = SourceFolder() / "assets", .seed = 1, .culture = "en-US", .version = "1.0.0"};
}

EngineTest::EngineTest(RuntimeOptions options) {
    Start(std::move(options));
}

EngineTest::~EngineTest() {
    // Goes first, so that errors raised during shutdown are still counted, while the members that
    // the log's listener writes to exist.
    _runtime.reset();
    EXPECT_EQ(_exceptions, 0) << "An error went unhandled.";
    if (HasFailure())
        fmt::print("The engine's log:\n{}\n", fmt::join(_logged, "\n"));
}

void EngineTest::Restart(RuntimeOptions options) {
    // Ends the old engine before the next is built, so the two never overlap. Logged messages and
    // the error count carry over.
    _runtime.reset();
    Start(std::move(options));
}

Scene& EngineTest::GetScene() {
    return _runtime->Scenes().Persistent();
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    return GetScene().Instantiate(_runtime->Assets().Parse<ObjectTemplate>(json), parent);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _runtime->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    const Time& time = _runtime->GetTime();
    // The small allowance keeps rounding in the summed frame times from adding a frame.
    for (const double end = time.RealSeconds() + seconds - 1e-6; time.RealSeconds() < end;)
        _runtime->RunFrame();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const Time& time = _runtime->GetTime();
    // The condition is tested before each frame, so one that already holds runs none.
    for (const double end = time.RealSeconds() + maxSeconds; !condition(); _runtime->RunFrame()) {
        if (time.RealSeconds() >= end)
            return false;
    }
    return true;
}

bool EngineTest::WasLogged(std::string_view part) const {
    return std::ranges::any_of(_logged, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

int EngineTest::TakeUnhandledErrors() {
    return std::exchange(_exceptions, 0);
}

void EngineTest::Start(RuntimeOptions options) {
    _runtime = std::make_unique<Runtime>(std::move(options));
    Log& log = _runtime->GetLog();
    log.SetEchoed(false);
    // Subscribed before the subsystems are added, so their messages are kept too. The log counts
    // errors in total; seen remembers the last total, so going from 2 to 3 adds 1.
    _listening = log.MessageReceived().Subscribe([this, &log, seen = 0](LogType, std::string_view message) mutable {
        _logged.emplace_back(message);
        _exceptions += log.UnhandledErrorCount() - seen;
        seen = log.UnhandledErrorCount();
    });
    AddSubsystems(*_runtime);
    AddDesktopPlatform(*_runtime);
}

} // namespace Quorvane::Testing
