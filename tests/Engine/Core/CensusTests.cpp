/*
 * Compares the thread's census of objects, tasks and listeners before, during and after a scope
 * that creates some of each. The counts are taken relative to the start, so whatever already lives
 * on the thread does not disturb the test.
 */
#include "Engine/Core/Census.h"
#include "Engine/Core/Event.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

// Stays suspended, and so counted as a task, until the source is given its result.
Task<> AwaitSource(CompletionSource<> source) {
    co_await source.Wait();
}

struct Counts {
    std::int64_t objects, tasks, listeners;
    bool operator==(const Counts&) const = default;
};

Counts Now() {
    const Census& census = ThreadCensus();
    return {census.objects, census.tasks, census.listeners};
}

TEST(Census, CountsWhatLivesAndForgetsWhatHasGone) {
    const Counts before = Now();
    {
        auto object = std::make_unique<Object>();
        const CompletionSource<> source;
        Task<> waiting = AwaitSource(source);
        Event<> event;
        Subscription kept = event.Subscribe([] {});
        Subscription removedWhileRaised;
        removedWhileRaised = event.Subscribe([&] { removedWhileRaised.Reset(); });
        const Subscription outlivingItsEvent = std::make_unique<Event<>>()->Subscribe([] {});
        // Three subscriptions are made, but the last one's event is a temporary that dies at the
        // end of its statement, leaving two listeners.
        EXPECT_EQ(Now(), (Counts{before.objects + 1, before.tasks + 1, before.listeners + 2}));

        event.Raise();
        source.TrySetResult();
        object.reset();
        // The finished task is no longer counted although its handle is still in scope, and only
        // the kept listener remains.
        EXPECT_EQ(Now(), (Counts{before.objects, before.tasks, before.listeners + 1}));
    }
    EXPECT_EQ(Now(), before);
}

} // namespace
} // namespace Quorvane
