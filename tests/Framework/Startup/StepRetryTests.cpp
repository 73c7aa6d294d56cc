// The runs of one step as the step initializer makes them: retries, disposed objects and very long failures.
#include "Framework/Startup/StartupTest.h"

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The tests in this file run steps in this phase, save for the second call of the test of the
// totals, which runs Load.
constexpr auto PreLoad = InitializationPhase::PreLoad;

class StepRetry : public StartupTest {
protected:
    // The default argument lets the test framework build this fixture without arguments, while a
    // derived fixture can pass options of its own.
    explicit StepRetry(RuntimeOptions options = DefaultOptions()) : StartupTest(std::move(options)) {}

    // The task works on a pointer to the fixture's participant, so it must not outlive the
    // fixture.
    Task<> Run() { return steps.InitializeSteps({{"step", &participant}}, PreLoad, {}, false); }

    // The base class takes the options in its constructor, so the frame length has to be set on
    // the clock before that, not in the body of a test.
    static RuntimeOptions WithFrameLength(double seconds) {
        RuntimeOptions options = DefaultOptions();
        auto clock = std::make_shared<SteppedClock>();
        clock->SetFrameLength(seconds);
        options.clock = std::move(clock);
        return options;
    }

    // The order of the members matters: the logger is built from the adapter above it, and the
    // initializer from the logger.
    Participant participant;
    DebugAdapter debugAdapter{OrbinLogLevel::ALL};
    FrameworkInitializationLogger logger{debugAdapter, analytics, Get<Time>()};
    StepInitializer steps{logger, Get<Time>()};
};

/// Throws an ordinary error at first, then a disposed object's error `disposed` times, then succeeds.
void FailThenDispose(Participant& participant, int disposed) {
    // The lambda is no coroutine, so its errors leave the call itself and not a returned task. It
    // is mutable because it counts its own calls.
    participant.act = [calls = 0, disposed](InitializationPhase) mutable -> Task<> {
        if (calls++ == 0)
            throw Error("boom");
        // The count has already gone up here. With `disposed` at 2, the second and third calls see
        // 2 and 3, which are within 3, and throw; the fourth sees 4 and succeeds.
        if (calls <= disposed + 1)
            throw DisposedError("gone");
        return CompletedTask();
    };
}

// The recorded times are fractional, and the tests compare whole seconds: 1.02 becomes 1.
std::vector<int> Rounded(const std::vector<double>& times) {
    std::vector<int> rounded;
    for (const double time : times)
        rounded.push_back(static_cast<int>(std::lround(time)));
    return rounded;
}

TEST_F(StepRetry, ADisposedObjectInARetriedRunIsAFailedAttemptOfTheBackOff) {
    FailThenDispose(participant, 2);
    Finish(Run(), 30);
    // The waits between the runs are 1, 3 and 5 seconds.
    EXPECT_THAT(Rounded(participant.times), ElementsAre(0, 1, 4, 9));
    // Only the ordinary error is logged as one. The runs that meet a disposed object just end, and
    // the last entry is the end of the first run, which waited for all the others.
    EXPECT_THAT(EventsOf("step"), ElementsAre("start PreLoad", "error", "start PreLoad", "end PreLoad", "start PreLoad",
                                              "end PreLoad", "start PreLoad", "end PreLoad", "end PreLoad"));
    // All four runs count as completed, but the step counts as finished in its phase only once.
    EXPECT_EQ(steps.CompletedSteps(), 4);
    EXPECT_EQ(steps.FinishedSteps(PreLoad), 1);
}

TEST_F(StepRetry, FiveDisposedRunsExhaustTheBackOffAndItsErrorLeavesTheFailedRun) {
    // One ordinary failure and five disposed runs make six calls, so the success in the
    // participant is not reached.
    FailThenDispose(participant, 5);
    Task<> run = Run();
    EXPECT_TRUE(RunUntil([&] { return run.IsDone(); }, 60));
    // The catch block looks at the cause of the error, which EXPECT_THROW would not give.
    // ADD_FAILURE covers a run that returns without throwing.
    try {
        run.Result();
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Exceeded maximum retry attempts for step.");
        EXPECT_EQ(MessageOf(error.Cause()), "gone");
    }
    // After 1 and 3 seconds the wait stays at 5.
    EXPECT_THAT(Rounded(participant.times), ElementsAre(0, 1, 4, 9, 14, 19));
    // A start and an error of the first run, a start and an end for the five disposed ones, and
    // the end of the first: 13 entries.
    EXPECT_EQ(EventsOf("step").size(), 1 + 1 + 2 * 5 + 1);
    EXPECT_EQ(EventsOf("step").back(), "end PreLoad");
    EXPECT_EQ(analytics.Count("log_progress"), 1);
}

TEST_F(StepRetry, ADisposedObjectAtTheFirstRunIsNotRetried) {
    participant.act = [](InitializationPhase) -> Task<> { throw DisposedError("gone"); };
    // No frame is run between the start and the result: the error is there at once, without a wait
    // for a retry.
    EXPECT_THROW(Run().Result(), DisposedError);
    EXPECT_THAT(EventsOf("step"), ElementsAre("start PreLoad", "end PreLoad"));
    EXPECT_EQ(steps.CompletedSteps(), 1);
}

TEST_F(StepRetry, TheTokenEndsTheWaitOfAParticipantThatIgnoresIt) {
    // Nothing completes this source, so only the token can end the run.
    const CompletionSource<> never;
    participant.WaitIn(PreLoad, never);
    const CancellationSource cancellation;
    Task<> run = steps.InitializeSteps({{"step", &participant}}, PreLoad, cancellation.Token(), true);
    RunFrames(2);
    cancellation.Cancel();
    // The result is taken right after the cancellation, without another frame.
    EXPECT_THROW(run.Result(), CancelledError);
    EXPECT_THAT(EventsOf("step"), ElementsAre("start PreLoad", "end PreLoad"));
}

TEST_F(StepRetry, WhatAStepCompletedListenerThrowsEndsThePhase) {
    Participant other;
    const Subscription failing = steps.StepCompleted().Subscribe([] { throw Error("listener"); });
    Task<> run = steps.InitializeSteps({{"step", &participant}, {"other", &other}}, PreLoad, {}, false);
    EXPECT_THROW(run.Result(), Error);
    // The listener throws after the first step, so the second participant is not called, though
    // the first step has been counted.
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(steps.CompletedSteps(), 1);
}

TEST_F(StepRetry, TheFirstCallSetsTheTotalOnce) {
    Participant other;
    Finish(steps.InitializeSteps({{"step", &participant}, {"other", &other}}, PreLoad, {}, false));
    Finish(steps.InitializeSteps({{"step", &participant}}, InitializationPhase::Load, {}, true));
    EXPECT_EQ(steps.TotalSteps(), 2);
    EXPECT_EQ(steps.CompletedSteps(), 3);
    // Three completed runs over a total of two give 1.5, so progress can go above 1.
    EXPECT_EQ(steps.Progress(), 1.5f) << "the counts are never reset";
}

class LongFailure : public StepRetry {
protected:
    LongFailure() : StepRetry(WithFrameLength(0.25)) {}
};

// Each of these runs is nested in the one before, and all of them end at once.
TEST_F(LongFailure, AStepThatFailsTenThousandTimesEndsEveryRunInnermostFirstWithoutDeepCalls) {
    constexpr int Failures = 10'000;
    participant.FailIn(PreLoad, Failures);
    int completions = 0;
    const Subscription counting = steps.StepCompleted().Subscribe([&] { ++completions; });
    Task<> run = Run();
    // A failure costs one second of waiting, so 10,000 of them take about 10,000 seconds on the
    // test's clock; the limit leaves 100 more.
    ASSERT_TRUE(RunUntil([&] { return run.IsDone(); }, Failures + 100));
    run.Result();

    EXPECT_EQ(completions, Failures + 1);
    EXPECT_EQ(steps.CompletedSteps(), Failures + 1);
    EXPECT_EQ(steps.FinishedSteps(PreLoad), 1);
    const std::vector<std::string> events = EventsOf("step");
    // 10,001 starts, 10,000 errors and 10,001 ends make 30,002 entries. The loops below index into
    // them, so a wrong size must stop the test here.
    ASSERT_EQ(events.size(), 3u * Failures + 2);
    for (int i = 0; i < Failures; ++i) {
        ASSERT_EQ(events[2 * i], "start PreLoad") << i;
        ASSERT_EQ(events[2 * i + 1], "error") << i;
    }
    EXPECT_EQ(events[2 * Failures], "start PreLoad");
    // All the ends come together after the last start, which shows that no run ended before those
    // nested in it.
    for (std::size_t i = 2 * Failures + 1; i < events.size(); ++i)
        ASSERT_EQ(events[i], "end PreLoad") << i;

    // Each run ends with the start time of its own: the innermost took no time, the outermost all of it.
    const std::vector<double> durations = Durations();
    // One fewer than the runs, since the innermost run, which took no time, adds no duration. The
    // first value is therefore the one second, in milliseconds, of the run that failed last.
    ASSERT_EQ(durations.size(), static_cast<std::size_t>(Failures));
    EXPECT_TRUE(std::ranges::is_sorted(durations));
    EXPECT_NEAR(durations.front(), 1000, 1);
    EXPECT_NEAR(durations.back(), 1000.0 * Failures, 100);
    EXPECT_THAT(Lines().back(), HasSubstr("step-PreLoad Initialization Duration: "));
}

} // namespace
} // namespace Quorvane::Framework::Testing
