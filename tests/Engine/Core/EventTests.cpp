/*
 * Changes events and observables from inside their own callbacks: listeners remove themselves and
 * others, add new ones, destroy the event or set the value again. Each test records what was heard
 * and compares it with the expected calls.
 */
#include "Engine/Core/Event.h"
#include "Engine/Core/Observable.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane {
namespace {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription leaving, victim, newcomer;
    leaving = event.Subscribe([&, name = std::string(64, 'a')] {
        leaving.Reset();
        victim.Reset();
        newcomer = event.Subscribe([&] { calls += 'n'; });
        calls += name[0]; // Its captures outlive its own removal.
    });
    victim = event.Subscribe([&] { calls += 'v'; });
    const Subscription staying = event.Subscribe([&] { calls += 's'; });

    event.Raise();
    event.Raise();

    // The first raise gives "a" and "s": the victim is removed before its turn and the newcomer
    // has to wait. The second gives "s", then "n".
    EXPECT_EQ(calls, "assn");
}

TEST(Event, MayBeDestroyedByAListener) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    const Subscription first = event->Subscribe([&](int value) {
        sum += value;
        event.reset();
    });
    const Subscription second = event->Subscribe([&](int value) { sum += value; });

    event->Raise(3);

    EXPECT_EQ(sum, 3);
    // Destroying the event also empties the subscriptions that still refer to it.
    EXPECT_FALSE(second);
}

TEST(Observable, EveryListenerHearsTheLatestValueLastWhenOneOfThemSetsIt) {
    Observable<int> volume;
    int shown = -1;
    // Setting 11 makes this listener set 10 while 11 is still being announced. The later listener
    // must not be left showing the stale 11.
    const Subscription limiting = volume.Subscribe([&](int value) { volume.SetValue(std::min(value, 10)); });
    const Subscription showing = volume.Subscribe([&](int value) { shown = value; });

    volume.SetValue(11);

    EXPECT_EQ(shown, 10);
}

} // namespace
} // namespace Quorvane
