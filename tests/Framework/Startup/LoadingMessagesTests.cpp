// The loading screen's rotating text, and the analytics and log lines of start-up.
#include "Framework/Startup/StartupTest.h"

#include <set>

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using Mode = LoadingMessageSelectionMode;
using Trigger = LoadingMessageRotationTriggerMode;

// Gives every rotator the same observable text and records each change of it with its game time,
// so tests can check what was shown and when.
class LoadingMessages : public EngineTest {
protected:
    LoadingMessages() {
        // Subscribing reports the current value at once, which is why the record starts with "-"
        // at time 0, before there is a rotator.
        _watching = info.Subscribe([this](const std::optional<std::string>& value) {
            shown.emplace_back(value.value_or("-"), std::lround(Get<Time>().Now() * 10));
        });
    }

    std::unique_ptr<LoadingMessageRotator> Rotator(std::optional<std::vector<std::string>> messages, Mode mode,
                                                   float interval = 0.2f, Trigger trigger = Trigger::IntervalBased) {
        return std::make_unique<LoadingMessageRotator>(info, std::move(messages), mode, interval, trigger);
    }

    /// The message after each of `count` advances, the one shown at first included.
    std::vector<std::string> Picks(LoadingMessageRotator& rotator, int count) {
        // The constructor of a rotator has already shown its first message, so count picks take
        // count - 1 advances.
        std::vector<std::string> picks{*info.Value()};
        for (int i = 1; i < count; ++i) {
            rotator.AdvanceMessage();
            picks.push_back(*info.Value());
        }
        return picks;
    }

    Observable<std::optional<std::string>> info;
    /// Each change, with the game time in tenths of a second.
    std::vector<std::pair<std::string, long>> shown;

private:
    // Declared after the text and the record, so it ends before either of them is destroyed.
    Subscription _watching;
};

TEST_F(LoadingMessages, WithoutMessagesTheTextIsLoadingAtOnceAndStaysSo) {
    // A missing list and an empty one must behave alike.
    for (std::optional<std::vector<std::string>> none :
         {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>())}) {
        const auto rotator = Rotator(std::move(none), Mode::Sequential);
        EXPECT_EQ(info.Value(), "Loading...");
        RunSeconds(1);
        EXPECT_EQ(info.Value(), "Loading...");
    }
    // The second rotator sets the same text again, and an unchanged value is not reported, so only
    // one change is recorded.
    EXPECT_THAT(shown, ElementsAre(Pair("-", 0), Pair("Loading...", 0)));
}

TEST_F(LoadingMessages, SequentialMessagesChangeOnTheIntervalOfGameTimeAndWrapAround) {
    const auto rotator = Rotator(std::vector<std::string>{"A", "B", "C"}, Mode::Sequential);
    // Changes fall at 0.2, 0.4, 0.6 and 0.8 s. The extra 0.05 s makes sure that the fourth has
    // happened and stays well short of a fifth.
    RunSeconds(0.85);
    EXPECT_THAT(shown, ElementsAre(Pair("-", 0), Pair("A", 0), Pair("B", 2), Pair("C", 4), Pair("A", 6), Pair("B", 8)));
}

TEST_F(LoadingMessages, DisposeStopsTheTimer) {
    const auto rotator = Rotator(std::vector<std::string>{"A", "B"}, Mode::Sequential);
    RunSeconds(0.25);
    rotator->Dispose();
    // B came at 0.2 s. A timer still running would make five more changes in this second, the last
    // of them to A, so a B at the end shows that it stopped.
    RunSeconds(1);
    EXPECT_EQ(info.Value(), "B");
}

TEST_F(LoadingMessages, UniqueRandomShowsEveryMessageOnceInEachCycle) {
    const auto rotator = Rotator(std::vector<std::string>{"A", "B"}, Mode::UniqueRandom, 0, Trigger::StepBased);
    const std::vector<std::string> picks = Picks(*rotator, 40);
    // Each cycle of two starts at an even index. Equal neighbours across two cycles are allowed,
    // so only the pairs within a cycle are compared.
    for (std::size_t i = 0; i < picks.size(); i += 2)
        EXPECT_NE(picks[i], picks[i + 1]) << i;

    const auto three = Rotator(std::vector<std::string>{"A", "B", "C"}, Mode::UniqueRandom, 0, Trigger::StepBased);
    const std::vector<std::string> more = Picks(*three, 30);
    // The first message belongs to the first cycle, so the groups of three line up from index 0,
    // and each must hold three different messages.
    for (std::size_t i = 0; i < more.size(); i += 3)
        EXPECT_EQ(std::set<std::string>(more.begin() + i, more.begin() + i + 3).size(), 3u) << i;
}

TEST_F(LoadingMessages, RandomPicksComeFromTheListAndMayRepeat) {
    const auto rotator = Rotator(std::vector<std::string>{"A", "B", "C"}, Mode::Random, 0, Trigger::StepBased);
    // With even chances, 60 picks miss one of the messages or never repeat a neighbour less than
    // once in a billion runs, so neither check depends on a seed.
    const std::vector<std::string> picks = Picks(*rotator, 60);
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(std::ranges::adjacent_find(picks) != picks.end());
}

TEST_F(LoadingMessages, StepBasedMessagesWaitForTheSteps) {
    // The interval is given on purpose: under the step trigger it must have no effect.
    const auto rotator = Rotator(std::vector<std::string>{"A", "B", "C"}, Mode::Sequential, 0.2f, Trigger::StepBased);
    RunSeconds(1);
    EXPECT_EQ(info.Value(), "A");
    rotator->AdvanceMessage();
    EXPECT_EQ(info.Value(), "B");

    // The trigger is the interval here, but an interval of zero means no timer, not a change in
    // every frame.
    const auto noInterval = Rotator(std::vector<std::string>{"X", "Y"}, Mode::Sequential, 0);
    RunSeconds(1);
    EXPECT_EQ(info.Value(), "X");
}

class StartUpLog : public StartupTest {
protected:
    DebugAdapter debugAdapter{OrbinLogLevel::ALL};
    // Needs the adapter above it, so the order of these members matters.
    FrameworkInitializationLogger logger{debugAdapter, analytics, Get<Time>()};
    // Read once as the base for the start times. No frame runs in these tests, so the clock stands
    // still and the durations come out exact.
    DateTime now = Get<Time>().UtcNow();
};

TEST_F(StartUpLog, AStepOfAMillisecondOrLessWritesNoDuration) {
    // The last argument is the start of the step, and the duration is the time from there to now.
    // It must be over 1 ms to be logged: 0 and exactly 1 ms stay silent, 1.5 ms is written. The
    // analytics entry is sent for all three and carries no duration.
    logger.EndStep("fast", InitializationPhase::Load, now);
    logger.EndStep("exact", InitializationPhase::Load, now - std::chrono::microseconds(1000));
    logger.EndStep("slow", InitializationPhase::PostLoad, now - std::chrono::microseconds(1500));
    EXPECT_THAT(analytics.Texts(),
                ElementsAre("end_loading_step step=fast phase=Load", "end_loading_step step=exact phase=Load",
                            "end_loading_step step=slow phase=PostLoad"));
    EXPECT_THAT(Lines(), ElementsAre("OrbinFrameworkInitialization: slow-PostLoad Initialization Duration: 1.5 ms"));
}

TEST_F(StartUpLog, AFailedStepLogsTheWholeErrorAndAProgressEntry) {
    logger.StartStep("s", InitializationPhase::PreLoad);
    // An error wrapped in another, to show that the log line follows the chain and names both
    // types, while the progress entry carries only the step's name and a status.
    logger.StepError("s", std::make_exception_ptr(Error("outer", std::make_exception_ptr(DisposedError("inner")))));
    EXPECT_THAT(analytics.Texts(), ElementsAre("start_loading_step step=s phase=PreLoad",
                                               "log_progress progress_name=s-Error progress_status=2"));
    EXPECT_THAT(Lines(), ElementsAre("OrbinFrameworkInitialization: Error in loading step: s\n"
                                     "Quorvane::Error: outer ---> Quorvane::DisposedError: inner"));
}

TEST_F(StartUpLog, ThePhaseReportsCarryTheirDurationAndSteps) {
    // The name of the first event comes from the caller, while the post-load event has a fixed
    // one. The number of steps goes to the analytics only; the log lines give just the duration.
    logger.LogInitializationComplete(12.5, 13, "sdk_loading_event");
    logger.LogPostLoadComplete(3, 2);
    EXPECT_THAT(analytics.Texts(),
                ElementsAre("sdk_loading_event duration=12.5 steps=13", "sdk_post_loading_event duration=3 steps=2"));
    EXPECT_THAT(Lines(),
                ElementsAre("OrbinFrameworkInitialization: Orbin Framework has initialized! Total Loading Duration: "
                            "12.5 ms",
                            "OrbinFrameworkInitialization: Orbin Framework post-load has completed! Total "
                            "Post-Loading Duration: 3 ms"));
}

} // namespace
} // namespace Quorvane::Framework::Testing
