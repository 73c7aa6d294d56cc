/*
 * Checks how a container builds objects from its own bindings and its parent's, and how it
 * initializes, ticks and disposes them. The steps append a sign and their letter to a shared
 * Trace, so a whole lifecycle can be compared with a string such as "+a+b". Bindings go in first,
 * then come Start, Tick and Dispose. The last test passes a signal over a bus that a parent and a
 * child container share.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Trace {
    std::string text;
};

struct IStep {
    virtual ~IStep() = default;
    virtual char Name() const = 0;
};

// The sign tells the hook: + for Initialize, . for Tick, - for Dispose. Each call adds two
// characters.
template <char Letter>
struct Step : IStep, IInitializable, ITickable, IDisposable {
    explicit Step(Trace& shared) : trace(shared) {}
    char Name() const override { return Letter; }
    void Initialize() override { trace.text += {'+', Letter}; }
    void Tick() override { trace.text += {'.', Letter}; }
    void Dispose() override { trace.text += {'-', Letter}; }
    Trace& trace;
};

// Never defined or bound, so a pointer parameter of this type has to arrive as null.
struct Unbound;

struct Consumer {
    Consumer(const Trace& given, std::vector<IStep*> all, Unbound* optional)
        : trace(given), steps(all), missing(optional) {}
    const Trace& trace;
    std::vector<IStep*> steps;
    Unbound* missing;
};

// Each constructor needs the other type, which makes a cycle once both are bound.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, FillsConstructorsFromItselfAndItsParents) {
    Trace common, special;
    Container project;
    project.BindInstance(common);
    // Listed under its own type too, because the test resolves Step<'a'> directly as well as
    // through IStep.
    project.Bind<Step<'a'>, IStep, Step<'a'>>();
    Container scene(&project);
    scene.Bind<Step<'b'>, IStep>().Transient();
    scene.Bind<Step<'c'>, IStep>().WithId("named");
    // Applies to Consumer alone: steps and direct calls to Resolve still get the common trace.
    scene.BindInstance(special).OnlyFor<Consumer>();

    const auto first = scene.Create<Consumer>();
    const auto second = scene.Create<Consumer>();

    EXPECT_EQ(&first->trace, &special);
    EXPECT_EQ(&scene.Resolve<Trace>(), &common);
    EXPECT_EQ(first->missing, nullptr);
    // The parent's 'a' comes first, then the scene's 'b'. The step with an id is left out, and
    // 'b', being transient, differs between the two consumers.
    ASSERT_EQ(first->steps.size(), 2u);
    EXPECT_EQ(first->steps[0], &project.Resolve<Step<'a'>>());
    EXPECT_EQ(first->steps[0], second->steps[0]);
    EXPECT_NE(first->steps[1], second->steps[1]);
    EXPECT_EQ(scene.Resolve<IStep>("named").Name(), 'c');
}

TEST(Container, RunsHooksInTheOrderOfTheBindingsAndEmptiesHandlesAtItsEnd) {
    Trace trace;
    Container container;
    container.BindInstance(trace);
    container.Bind<Step<'a'>>();
    container.Bind<Step<'b'>>();
    container.Bind<Step<'t'>, IStep>().Transient();
    // Made before 'a', yet Start still initializes 'a' first, since the order of the bindings
    // counts and not that of creation.
    container.Resolve<Step<'b'>>();
    container.Start();
    Handle<IStep> late;
    Injector(container, nullptr).Fill(late);
    EXPECT_EQ(late->Name(), 't');
    EXPECT_EQ(std::exchange(trace.text, ""), "+a+b+t");

    container.Tick();
    // Three steps with two characters each; their order is left open here.
    EXPECT_EQ(std::exchange(trace.text, "").size(), 6u);
    container.Dispose();

    EXPECT_EQ(trace.text, "-t-b-a");
    EXPECT_THROW(late->Name(), DisposedError);
}

TEST(Container, LeavesATransientThatItResolvesForItsCallerToTheCaller) {
    Trace trace;
    Container container;
    container.BindInstance(trace);
    container.Bind<Step<'t'>, IStep>().Transient();
    container.Bind<Step<'a'>, Step<'a'>>();
    container.Start();

    std::shared_ptr<IStep> step = container.ResolveTransient<IStep>();
    EXPECT_EQ(step->Name(), 't');
    // Expires with the caller's pointer only if the container has kept no owning pointer of its
    // own.
    const std::weak_ptr<IStep> made = step;
    step.reset();
    EXPECT_TRUE(made.expired());
    container.Tick();
    container.Dispose();
    EXPECT_EQ(trace.text, "+a+t.a-a") << "Initialized, and never ticked or disposed by the container.";

    Container other;
    other.BindInstance(trace);
    other.Bind<Step<'a'>, IStep>();
    EXPECT_THAT([&] { other.ResolveTransient<IStep>(); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("not bound as a transient")));
}

TEST(Container, NamesTheChainOfAMissingAmbiguousOrCyclicBinding) {
    Container container;
    container.Bind<Hen>();
    // Resolved again after each new binding, so the same call fails first for a missing Egg, then
    // for the cycle, then for two Eggs.
    const auto resolveHen = [&] { container.Resolve<Hen>(); };
    EXPECT_THAT(resolveHen, ThrowsMessage<InvalidOperationError>(HasSubstr("Egg, needed by Hen.")));
    container.Bind<Egg>();
    EXPECT_THAT(resolveHen, ThrowsMessage<InvalidOperationError>("Hen needs itself, needed by Hen -> Egg."));
    container.Bind<Egg>();
    EXPECT_THAT(resolveHen, ThrowsMessage<InvalidOperationError>(HasSubstr("Several things")));
}

TEST(SignalBus, CarriesDeclaredSignalsAcrossContainers) {
    struct Scored {
        int points = 0;
    };
    Container project;
    SignalBus& bus = SignalBus::Install(project);
    EXPECT_THROW(bus.Fire(Scored{}), InvalidOperationError);
    Container scene(&project);
    // Declared on the child, yet the parent's bus, which refused the signal above, now carries it.
    DeclareSignals<Scored>(scene);
    int total = 0;
    const Subscription listening = bus.Subscribe<Scored>([&](const Scored& signal) { total += signal.points; });

    scene.Resolve<SignalBus>().Fire(Scored{3});

    EXPECT_EQ(total, 3);
}

} // namespace
} // namespace Quorvane
