/*
 * Exercises the engine as a whole by stepping frames and seconds through the fixture: the order of
 * phases, the clocks, restarts, log filtering and the opening of links. Most tests record what
 * happened in a string or counter through phase listeners or detached tasks. Those hold pointers
 * or references to locals of the test, which therefore have to outlive the work they record.
 */
#include "Engine/Application/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

namespace Quorvane {
namespace {

using RuntimeTest = Testing::EngineTest;

// The note is taken by value and so lives in the coroutine, while the trace is only pointed to.
Task<> NoteAfter(FrameWait wait, std::string* trace, std::string note) {
    co_await wait;
    *trace += note;
}

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
    RunFrames(1); // Too short for a physics step.
    std::string trace;
    std::vector<Subscription> listening;
    // Subscribes from the last phase to the first, so the order in the trace can't come from the
    // order of subscription.
    for (int phase = static_cast<int>(Phase::Commit); phase >= 0; --phase)
        listening.push_back(Engine().OnPhase(Phase(phase), [&, phase] { trace += EnumName(Phase(phase)) + " "; }));
    NoteAfter(EndOfFrame(), &trace, "(end) ").Detach();
    NoteAfter(NextFrame(), &trace, "(frame) ").Detach();
    NoteAfter(NextPhysicsStep(), &trace, "(step) ").Detach();

    RunFrames(1);

    // A physics wait resumes before that phase's listeners, but a frame wait resumes after those
    // of Update.
    EXPECT_EQ(trace, "Devices Input (step) PhysicsStep AfterPhysics Update (frame) Tweens Layout Draw (end) Commit ");
}

TEST_F(RuntimeTest, OnlyRealTimePassesInTheBackground) {
    const Time& time = Get<Time>();
    const DateTime start = time.UtcNow();
    int steps = 0;
    const Subscription counting = Engine().OnPhase(Phase::PhysicsStep, [&] { ++steps; });

    Get<Application>().SetPaused(true);
    RunSeconds(90);
    Get<Application>().SetPaused(false);
    RunSeconds(1);

    EXPECT_NEAR(time.Now(), 1, 1e-6);
    EXPECT_NEAR(time.UnscaledNow(), 1, 1e-6);
    // 50 steps for the one second in the foreground, so a step is 0.02 seconds and the 90 seconds
    // in the background are not caught up.
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(time.UtcNow() - start).count(), 91);
}

TEST_F(RuntimeTest, TwoEnginesOneAfterTheOtherShareNothing) {
    struct Counter {
        int count = 0;
    };
    std::string trace;
    const int firstDraw = Random::Shared().Range(0, 1'000'000);
    const Layer firstLayer = Layer::Named("Mine");
    const Handle<SceneObject> object = &Spawn("{}");
    Engine().Local<Counter>().count = 5;
    // Would write after one second, but the engine is restarted after three frames. The two
    // seconds run at the end would expose it if it had survived.
    NoteAfter(Delay(1), &trace, "survived").Detach();
    RunFrames(3);
    // Only one runtime may exist at a time.
    EXPECT_THROW(Runtime second({}), InvalidOperationError);

    Restart(DefaultOptions());

    EXPECT_EQ(Get<Time>().FrameCount(), 0);
    // The shared generator starts from the same state again, so its first draw repeats.
    EXPECT_EQ(Random::Shared().Range(0, 1'000'000), firstDraw);
    // A different name gets the same layer, which shows that the earlier name was forgotten.
    EXPECT_EQ(Layer::Named("Other"), firstLayer);
    EXPECT_EQ(Engine().Local<Counter>().count, 0);
    EXPECT_FALSE(object);
    RunSeconds(2);
    EXPECT_EQ(trace, "");
}

TEST_F(RuntimeTest, TheLogFilterPassesExceptionsAndWhatIsSevereEnough) {
    Get<Log>().SetFilter(LogType::Warning);
    LogInfo("info");
    LogWarning("warning");
    LogError("error");
    LogException(std::make_exception_ptr(Error("exception")));

    EXPECT_EQ(Logged(), (std::vector<std::string>{"warning", "error", "exception"}));
}

TEST_F(RuntimeTest, OnlyWebAndMailLinksAreOpened) {
    for (const char* url : {"https://example.com/?a=b", "HTTP://example.com", "mailto:a@example.com"})
        EXPECT_TRUE(Get<Application>().OpenUrl(url)) << url;
    // Covers other schemes, something that looks like a command-line option, and web links spoilt
    // by a leading blank or a newline.
    for (const char* url : {"", "file:///etc/passwd", "--help", " https://example.com", "https://a\nb", "javascript:1"})
        EXPECT_FALSE(Get<Application>().OpenUrl(url)) << url;
}

} // namespace
} // namespace Quorvane
