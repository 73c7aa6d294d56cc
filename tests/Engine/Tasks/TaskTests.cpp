/*
 * Checks how coroutine tasks start, wait, get cancelled and fail, with engine frames stepped by
 * hand. Worker writes a word to a string at each stage of its coroutines, so the tests can compare
 * the exact order of events, including clean-up after the worker itself is gone. A cancelled token
 * arrives in a coroutine as CancelledError, while the death of an owner or the cancelling of a
 * scope destroys the waiting coroutine without an exception. The last test brings in a second
 * thread that hands work to the main one.
 */
#include "Engine/Core/ScopeExit.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/MainThread.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Quorvane {
namespace {

using Tasks = Testing::EngineTest;

/// Notes what its coroutines get to do.
class Worker : public Object {
public:
    // The string is held by reference and has to outlive both the worker and its coroutines.
    explicit Worker(std::string& trace) : _trace(trace) {}

    Task<int> Work(double seconds, CancellationToken token = {}) {
        // Captures the address of the string and not the worker, because this also runs when the
        // coroutine is destroyed along with its owner.
        const ScopeExit unwound([trace = &_trace] { *trace += "unwound "; });
        _trace += "begun ";
        try {
            co_await Delay(seconds, token);
        } catch (const CancelledError&) {
            // Written for a cancelled token only; a coroutine destroyed while it waits goes
            // straight to "unwound ".
            _trace += "caught ";
            // Rethrown so that whoever awaits this task sees the cancellation too.
            throw;
        }
        _trace += "done ";
        co_return 7;
    }

    Task<> Await(Task<int> other) {
        try {
            co_await std::move(other);
        } catch (const CancelledError&) {
            _trace += "abandoned ";
        }
    }

    Task<> AwaitOwnWork() { co_await Await(Work(1)); }

    Task<> EndSelf(std::function<void()> end) {
        // Fetched before end() may destroy the worker, since _trace can't be reached through a
        // dead object afterwards.
        std::string& trace = _trace;
        co_await NextFrame();
        end();
        trace += "ran on ";
        // Even a finished task counts as a wait here, so a coroutine whose owner died in end()
        // stops at this line.
        co_await CompletedTask();
        _trace += "resumed ";
    }

private:
    std::string& _trace;
};

Task<> Fail(double seconds) {
    co_await Delay(seconds);
    throw Error("broken");
}

Task<std::string> Await(Task<std::string> task) {
    co_return co_await std::move(task);
}

// Each level waits before it goes deeper, as a retry does, so the chain is built without growing the stack.
Task<int> Descend(int levels, CompletionSource<>* step) {
    // Puts a fresh source into the shared variable and waits on it, so the caller always completes
    // the deepest level reached so far.
    co_await (*step = {}).Wait();
    // Each level adds one to the result below it, so Descend(3) gives 3.
    co_return levels == 0 ? 0 : 1 + co_await Descend(levels - 1, step);
}

TEST_F(Tasks, RunEagerlyAndResumeOnTheExactFrame) {
    std::string trace;
    Worker worker(trace);
    Task<int> work = worker.Work(0.7f);
    EXPECT_EQ(trace, "begun ");

    EXPECT_EQ(Finish(std::move(work)), 7);
    // 0.7 seconds at 60 frames a second are 42 frames; one frame early or late fails.
    EXPECT_EQ(Get<Time>().FrameCount(), 42);
}

TEST_F(Tasks, DelaysFollowTheTimeScale) {
    Get<Time>().SetScale(0);
    const Task<> scaled = Delay(0.1);
    const Task<> unscaled = UnscaledDelay(0.1);
    const Task<> physics = NextPhysicsStep();
    RunSeconds(1);
    EXPECT_FALSE(scaled.IsDone() || physics.IsDone());
    EXPECT_TRUE(unscaled.IsDone());
}

TEST_F(Tasks, ATokenRunsTheCleanUpBeforeCancelReturns) {
    std::string trace;
    Worker worker(trace);
    const CancellationSource outer;
    // A default token may stand among the parents; cancelling outer still reaches the linked one.
    const auto linked = CancellationSource::Linked({CancellationToken(), outer.Token()});
    worker.Work(1, linked.Token()).Detach();

    outer.Cancel();

    // No frame has run since Cancel, so the coroutine was resumed and unwound inside that call.
    EXPECT_EQ(trace, "begun caught unwound ");
}

TEST_F(Tasks, AnOwnerThatDiesTakesItsWaitingTasksAndTellsOtherWaiters) {
    std::string trace, bystanderTrace;
    auto worker = std::make_unique<Worker>(trace);
    Worker bystander(bystanderTrace);
    worker->AwaitOwnWork().Detach();
    // This second Work belongs to the worker, but the coroutine awaiting it belongs to the
    // bystander, which survives and gets a CancelledError.
    bystander.Await(worker->Work(1)).Detach();

    worker.reset();
    EXPECT_EQ(bystanderTrace, "abandoned ");
    // Runs past the one-second delays, so work that had survived its owner would add "done ".
    RunSeconds(2);

    EXPECT_EQ(trace, "begun begun unwound unwound ");
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    std::string trace;
    auto worker = std::make_unique<Worker>(trace);
    Task<> task = worker->EndSelf([&] { worker.reset(); });
    RunFrames(3);

    EXPECT_EQ(trace, "ran on ");
    EXPECT_THROW(task.Result(), CancelledError);
}

TEST_F(Tasks, AConditionMayEndItsOwnWait) {
    for (const bool answer : {false, true}) {
        Task<> dropped;
        // The condition empties the very task that is calling it and reads answer afterwards, so
        // its closure must stay alive until the call returns. Both answers are tried, as one would
        // end the wait and the other continue it.
        dropped = WaitUntil([&] { return dropped = {}, answer; });
        const CancellationSource source;
        // Cancellation wins even when the condition returns true in the same call.
        Task<> cancelled = WaitUntil([&] { return source.Cancel(), answer; }, source.Token());

        RunFrames(2);

        EXPECT_TRUE(dropped.IsDone());
        EXPECT_THROW(cancelled.Result(), CancelledError);
    }
}

TEST_F(Tasks, AScopeStopsItsTasksAndLogsTheirFailures) {
    std::string trace;
    Worker worker(trace);
    TaskScope scope;
    scope.Start(worker.Work(1));
    scope.Start(Fail(0.1));
    scope.Start(worker.EndSelf([] {}));
    RunSeconds(0.5);
    scope.Cancel();
    RunSeconds(1);

    // At half a second Work is still waiting, so the scope's Cancel destroys it: "unwound "
    // appears without "caught " or "done ".
    EXPECT_EQ(trace, "begun ran on resumed unwound ");
    EXPECT_TRUE(WasLogged("broken"));
    EXPECT_EQ(TakeUnhandledErrors(), 1);
}

TEST_F(Tasks, AMillionNestedAwaitsUnwindWithoutGrowingTheStack) {
    constexpr int Depth = 1'000'000;
    CompletionSource<> step;
    const auto descend = [&](int levels) {
        Task<int> chain = Descend(levels, &step);
        // Completing a source resumes a level that assigns a new source to step, so the call goes
        // through a copy that stays intact. After this loop the level with 0 is the one waiting.
        for (int i = 0; i < levels; ++i)
            CompletionSource(step).TrySetResult();
        return chain;
    };

    Task<int> completed = descend(Depth);
    // Ends the innermost level, after which a million results pass outwards in this one call.
    step.TrySetResult();
    EXPECT_EQ(completed.Result(), Depth);

    EXPECT_FALSE(descend(Depth / 10).IsDone()); // And this one is torn down.
}

TEST_F(Tasks, GivingUpLeavesTheInnerWorkRunning) {
    std::string trace;
    Worker worker(trace);
    // The timeout ends the waiting after one second, and Work(2) goes on. The next Work(1) starts
    // at that moment, so both finish at second two, in the order they began.
    EXPECT_THROW(Finish(WithTimeout(worker.Work(2), 1)), TimeoutError);

    const CancellationSource source;
    Task<int> outside = WithCancellation(worker.Work(1), source.Token());
    source.Cancel();
    EXPECT_THROW(outside.Result(), CancelledError);

    RunSeconds(2);
    EXPECT_EQ(trace, "begun begun done unwound done unwound ");
    EXPECT_EQ(Finish(WithTimeout(worker.Work(1), 2)), 7);
}

TEST_F(Tasks, WhenAllOutwaitsAFailureAndWhenAnyCancelsTheRest) {
    std::string trace;
    Worker worker(trace);
    EXPECT_THROW(Finish(WhenAll(Fail(0.1), worker.Work(1))), Error);
    // Fail throws after 0.1 seconds, yet "done " shows that WhenAll held the error back until the
    // other task had ended.
    EXPECT_EQ(trace, "begun done unwound ");

    trace.clear();
    // The result is the index of the task that finished first, here the Delay at 1.
    EXPECT_EQ(Finish(WhenAny(worker.Work(5), Delay(1))), 1u);
    EXPECT_EQ(trace, "begun unwound ");
}

TEST_F(Tasks, ASourceGivesItsFirstOutcomeToEveryWaiter) {
    const CompletionSource<std::string> source;
    Task<std::string> first = Await(source.Wait());
    Task<std::string> second = Await(source.Wait());

    EXPECT_TRUE(source.TrySetResult("yes"));
    EXPECT_FALSE(source.TrySetCancelled());

    // The last Wait begins after the outcome was set and still receives it. Each waiter gets the
    // full string, so none may take it away from the others.
    EXPECT_EQ(first.Result() + second.Result() + source.Wait().Result(), "yesyesyes");
}

TEST_F(Tasks, AnotherThreadReachesTheMainOneAndIsReleasedAtShutdown) {
    const MainThread main = Get<MainThread>();
    std::string order;
    // Starts as true so that only a refused Send can turn it false.
    bool lastWasRun = true;
    std::jthread other([&] {
        // Post returns at once, while Send waits until the main thread has run the function. Since
        // order is touched on the main thread alone, it needs no lock.
        main.Post([&] { order += main.IsCurrent() ? "posted " : "elsewhere "; });
        main.Send([&] { order += "sent"; });
        lastWasRun = main.Send([] {}) && main.Send([] {});
    });
    // While this is held, frames pass at real speed, which gives the other thread time to be
    // scheduled.
    const auto slowly = Get<Time>().HoldToRealTime();
    ASSERT_TRUE(RunUntil([&] { return order == "posted sent"; }));

    // The restart releases a thread blocked in Send, so it has to come before join, which would
    // otherwise wait forever. lastWasRun is read only after join, when no other thread can write
    // it.
    Restart(DefaultOptions());
    other.join();
    EXPECT_FALSE(lastWasRun);
}

} // namespace
} // namespace Quorvane
