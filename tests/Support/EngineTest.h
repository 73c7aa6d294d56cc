// A fixture with a running engine on the stepped clock, no devices, and a log that tests can read.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Task.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Quorvane::Testing {

class EngineTest : public ::testing::Test {
protected:
    /// The shipped assets, no data folder, a fixed seed and culture.
    static RuntimeOptions DefaultOptions();

    explicit EngineTest(RuntimeOptions options = DefaultOptions());
    /// Fails the test if an error went unhandled that the test did not take.
    ~EngineTest() override;

    /// Shuts the engine down and starts another, as a new process would.
    void Restart(RuntimeOptions options);

    Runtime& Engine() { return *_runtime; }
    template <class T>
    T& Get() {
        return _runtime->Get<T>();
    }
    /// The persistent scene, whose container is the project's.
    Scene& GetScene();
    /// Makes a living object from the JSON text of a template.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition still does not hold after that much unscaled time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60);

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    T Finish(Task<T> task, double maxSeconds = 60) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, maxSeconds));
        return task.Result();
    }

    /// Every message that passed the log's filter.
    const std::vector<std::string>& Logged() const { return _logged; }
    bool WasLogged(std::string_view part) const;
    /// The number of unhandled errors since the last call. They no longer fail the test.
    int TakeUnhandledErrors();

private:
    void Start(RuntimeOptions options);

    std::unique_ptr<Runtime> _runtime;
    Subscription _listening;
    std::vector<std::string> _logged;
    int _exceptions = 0;
};

} // namespace Quorvane::Testing
