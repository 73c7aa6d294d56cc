// The start-up driver over its three phases: the steps, their events and retries, restarts and progress.
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Startup/StartupTest.h"

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto PreLoad = InitializationPhase::PreLoad;
constexpr auto Load = InitializationPhase::Load;
constexpr auto PostLoad = InitializationPhase::PostLoad;
// A double, since `Report` takes its byte counts as doubles: 3 * Megabyte is 3145728 bytes.
constexpr double Megabyte = 1024 * 1024;

class Sequence : public StartupTest {
protected:
    /// Only the test's own steps, and six loading messages, the next one at each finished step.
    void ShowAMessageAtEachStep() {
        // Call this before the first `Driver()`. That call builds the step list and copies the
        // configuration into the container once, so a flag or setting changed later does not reach
        // the driver.
        onlyOwnSteps = true;
        Config().loadingScreenTextEnabled = true;
        Config().loadingMessageIntervalSeconds = 0;
        Config().loadingMessages = std::vector<std::string>{"A", "B", "C", "D", "E", "F"};
    }

    /// From now on, every value of the progress and every loading message shown, "-" for none.
    void Record() {
        // Subscribing delivers the current value at once, so each list begins with the state at
        // the time of the call: 0 before a first run, but 0.75 when a run is already three
        // quarters done.
        _recording = Driver().Progress().Subscribe([this](float value) { values.push_back(value); });
        _showing = Driver().CurrentLoadingInfo().Subscribe(
            [this](const std::optional<std::string>& info) { shown.push_back(info.value_or("-")); });
    }

    std::vector<float> values;
    std::vector<std::string> shown;

private:
    // Declared after the two lists, and so destroyed before them, because the callbacks write into
    // the lists through `this`.
    Subscription _recording;
    Subscription _showing;
};

TEST_F(Sequence, PhasesHaveTheirAnalyticsNames) {
    EXPECT_EQ(PhaseName(PreLoad), "PreLoad");
    EXPECT_EQ(PhaseName(Load), "Load");
    EXPECT_EQ(PhaseName(PostLoad), "PostLoad");
    // 3 is none of the three phases. The lookup has to throw for it, not hand analytics an empty
    // or made-up name.
    EXPECT_THROW((void)PhaseName(static_cast<InitializationPhase>(3)), ArgumentError);
}

TEST_F(Sequence, TheNamedStepsKeepTheirOrderWhateverTheBindingOrder) {
    // The binding order is mixed on purpose. Named steps follow their fixed slots, then come the
    // externals, then the add-ons. DeviceBridge is therefore listed before RatingService although
    // it is bound after it, while the two add-ons keep their own binding order.
    Named<IOptimizationServiceInitializer>& optimization = BindNamed<IOptimizationServiceInitializer>();
    BindAddon<RatingService>();
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    BindAddon<DeviceBridge>();
    BindAddon<HalvexBillingService>();
    // Called for its effect alone: it fills the nine named slots left unbound, binds the step
    // provider and starts the container, without which the list below could not be resolved.
    Driver();

    const std::vector<LoadingStep> steps = container.Resolve<ILoadingStepProvider>().GetLoadingSteps();
    std::vector<std::string> names;
    for (const LoadingStep& step : steps)
        names.push_back(step.name);
    EXPECT_THAT(names, ElementsAre("halvex_init", "halvex_session", "halvex_appconfiguration", "force_update",
                                   "orbin_analytics", "halvex_analytics", "halvex_storage", "halvex_assets",
                                   "halvex_privacy", "deeplink_init", "optimization_init", "external:DeviceBridge",
                                   "addon:RatingService", "addon:HalvexBillingService"));
    // The cast goes to the one virtual base that the participant and its contract share, so the
    // pointers compare equal only if the step holds this very object. Index 1 is halvex_session
    // and index 10 is optimization_init.
    EXPECT_EQ(steps[1].initializable, static_cast<IOrbinFrameworkInitializable*>(&session));
    EXPECT_EQ(steps[10].initializable, static_cast<IOrbinFrameworkInitializable*>(&optimization));
    EXPECT_THAT(Lines(), Contains("OrbinFrameworkInitialization: Found 14 loading steps"));
}

TEST_F(Sequence, AnEmptyListIsReadyAtOnceWithoutAPhaseOrAReport) {
    FixedSteps none;
    // Bound before the first `Driver()`, which adds its own provider and fillers only if no
    // provider is bound yet.
    container.BindInstance<ILoadingStepProvider>(none);
    const Task<> init = Driver().Init();
    EXPECT_TRUE(init.HasSucceeded());
    EXPECT_TRUE(Driver().IsReady());
    // With no steps there is nothing to divide by, yet the progress must end full, or a loading
    // bar would wait for ever.
    EXPECT_EQ(Driver().Progress().Value(), 1);
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_THAT(Lines(), Contains("OrbinFrameworkInitializer: No loading steps found"));
    // The session counts even though no phase ran.
    EXPECT_EQ(OrbinFrameworkData::SessionCount(), 1);
}

TEST_F(Sequence, TheSessionCountStopsAtTheLargestInt) {
    FixedSteps none;
    container.BindInstance<ILoadingStepProvider>(none);
    OrbinFrameworkData::SetSessionCount(std::numeric_limits<int>::max()); // As a damaged save may hold it.
    // One more would overflow a signed int, which is undefined behaviour, so the count stays where
    // it is.
    EXPECT_TRUE(Driver().Init().HasSucceeded());
    EXPECT_EQ(OrbinFrameworkData::SessionCount(), std::numeric_limits<int>::max());
}

TEST_F(Sequence, TheContainerRefusesAProviderWithoutANamedParticipant) {
    // `Driver()` is left out here because it would fill the empty slots. With only the session
    // bound, resolving the provider fails at the first slot, and the error names the contract that
    // lacks a binding.
    BindNamed<ISessionInitializer>();
    container.Bind<LoadingStepProvider, ILoadingStepProvider>();
    EXPECT_THAT([this] { container.Resolve<ILoadingStepProvider>(); },
                ::testing::ThrowsMessage<InvalidOperationError>(::testing::HasSubstr("IHalvexHandlerInitializer")));
}

TEST_F(Sequence, EveryStepRunsInEachPhaseAndTheUserIsNoLongerNew) {
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    RatingService& rating = BindAddon<RatingService>();
    EXPECT_TRUE(OrbinFrameworkData::IsNewUser());

    Finish(Driver().Init());
    EXPECT_TRUE(Driver().IsReady());
    EXPECT_FALSE(OrbinFrameworkData::IsNewUser());
    EXPECT_EQ(OrbinFrameworkData::SessionCount(), 1);
    // `Init` covers the first two phases only. The post-load phase waits for the scene signal
    // fired further down.
    EXPECT_THAT(session.calls, ElementsAre(PreLoad, Load));
    EXPECT_THAT(rating.calls, ElementsAre(PreLoad, Load));
    EXPECT_THAT(EventsOf("halvex_init"), ElementsAre("start PreLoad", "end PreLoad", "start Load", "end Load"));
    EXPECT_THAT(EventsOf("addon:RatingService"), ElementsAre("start PreLoad", "end PreLoad", "start Load", "end Load"));
    // Eleven named slots, ten of them filled by the fixture, and the add-on make 12.
    EXPECT_EQ(Driver().Steps().TotalSteps(), 12);
    EXPECT_EQ(analytics.Count("sdk_loading_event"), 1);
    // The participants succeed at once, so no game time passes and the duration is 0.
    EXPECT_EQ(analytics.events.back().Text(), "sdk_loading_event duration=0 steps=12");

    Fire(LoadingStatus::LoadComplete);
    EXPECT_THAT(session.calls, ElementsAre(PreLoad, Load, PostLoad));
    EXPECT_EQ(analytics.events.back().Text(), "sdk_post_loading_event duration=0 steps=12");
}

// The calls come at 0, 1 and 2 seconds. Each failed run waits a second, starts the step again
// inside itself and ends only after that inner run has ended. Hence three ends in a row, and a
// wait that stays at one second instead of growing.
TEST_F(Sequence, AStepThatThrowsTwiceRunsThreeTimesAndEndsInnermostFirst) {
    onlyOwnSteps = true;
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    session.FailIn(PreLoad, 2);
    int completions = 0;
    const Subscription counting = Driver().Steps().StepCompleted().Subscribe([&] { ++completions; });

    Task<> init = Driver().Init();
    // 1.5 seconds lies between the second call at 1 and the third at 2, so both failures are in
    // and no run has ended yet.
    RunSeconds(1.5);
    EXPECT_THAT(EventsOf("halvex_session"), ElementsAre("start PreLoad", "error", "start PreLoad", "error"));
    EXPECT_EQ(completions, 0);

    Finish(std::move(init));
    EXPECT_THAT(EventsOf("halvex_session"),
                ElementsAre("start PreLoad", "error", "start PreLoad", "error", "start PreLoad", "end PreLoad",
                            "end PreLoad", "end PreLoad", "start Load", "end Load"));
    // Three pre-load calls and one load call. An assertion rather than an expectation, because the
    // lines below index into the list.
    ASSERT_EQ(session.times.size(), 4u);
    EXPECT_NEAR(session.times[1] - session.times[0], 1, 0.02);
    EXPECT_NEAR(session.times[2] - session.times[1], 1, 0.02);
    // The innermost run took no time; each run around it began a second before the one that it waited for.
    const std::vector<double> durations = Durations();
    // Four runs ended but only two duration lines were logged: the innermost pre-load run and the
    // load run took no time and log none.
    ASSERT_EQ(durations.size(), 2u);
    EXPECT_NEAR(durations[0], 1000, 20);
    EXPECT_NEAR(durations[1], 2000, 20);
    // Every nested run counts when it ends: three in the pre-load and one in the load phase.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(Driver().Steps().CompletedSteps(), 4);
    EXPECT_THAT(Lines(), Contains("OrbinFrameworkInitialization: Error in loading step: halvex_session\n"
                                  "Quorvane::Error: boom"));
    EXPECT_THAT(Lines(),
                Contains("ExponentialBackoffHandler: [halvex_session] Attempt #1. Waiting 1s before execution."));
}

TEST_F(Sequence, ASceneThatStartsLoadingIsIgnoredAndEachLoadedSceneRunsThePostLoadPhase) {
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    Finish(Driver().Init());
    Fire(LoadingStatus::LoadStart);
    EXPECT_EQ(session.Calls(PostLoad), 0);
    // In spite of its wording, this line is logged when a scene has finished loading, not when it
    // starts.
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitialization: Scene loading started"), 0);

    Fire(LoadingStatus::LoadComplete);
    Fire(LoadingStatus::LoadComplete);
    EXPECT_EQ(session.Calls(PostLoad), 2);
    EXPECT_EQ(analytics.Count("sdk_post_loading_event"), 2);
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitialization: Scene loading started"), 2);
    EXPECT_TRUE(Driver().IsReady());
}

TEST_F(Sequence, ASecondInitWhileReadyOnlyWarns) {
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    Finish(Driver().Init());
    // Taken after the first start-up, so that one event more from the second call would show.
    const std::size_t events = analytics.events.size();
    EXPECT_TRUE(Driver().Init().HasSucceeded());
    EXPECT_THAT(Lines(), Contains("OrbinFrameworkInitializer: OrbinFrameworkInitializer already initialized"));
    EXPECT_EQ(analytics.events.size(), events);
    EXPECT_EQ(session.Calls(PreLoad), 1);
    EXPECT_EQ(OrbinFrameworkData::SessionCount(), 1);
}

TEST_F(Sequence, ARestartDuringThePreLoadEndsItWithoutAStepErrorOrARetry) {
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    RatingService& rating = BindAddon<RatingService>();
    // Never completed, so the step can end only through the cancellation. The participant holds a
    // copy of the gate, and copies share one state: where a test opens its own, the waiting step
    // goes on.
    const CompletionSource<> never;
    session.WaitIn(PreLoad, never);
    Task<> init = Driver().Init();
    RunFrames(3);

    Driver().OnDispose();
    EXPECT_THROW(init.Result(), CancelledError);
    EXPECT_FALSE(Driver().IsReady());
    // Far longer than the one-second retry delay, so a retry that was wrongly scheduled would have
    // run by now.
    RunSeconds(10);
    // A cancelled step still reports its end, so that starts and ends stay paired, but it reports
    // no error.
    EXPECT_THAT(EventsOf("halvex_session"), ElementsAre("start PreLoad", "end PreLoad"));
    // The pre-load runs its steps one after another, and the add-on comes after the session that
    // was still waiting.
    EXPECT_THAT(rating.calls, IsEmpty());
    EXPECT_EQ(analytics.Count("sdk_loading_event"), 0);

    // Without this the new run would wait at the same gate again.
    session.act = nullptr;
    Finish(Driver().Init());
    // The cancelled start-up counts as a session too.
    EXPECT_EQ(OrbinFrameworkData::SessionCount(), 2);
    EXPECT_TRUE(Driver().IsReady());
    EXPECT_EQ(analytics.Count("sdk_loading_event"), 1);
}

TEST_F(Sequence, ARestartWhileAStepWaitsForItsRetryEndsTheRetryAtOnce) {
    onlyOwnSteps = true;
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    Named<IDeepLinkInitializer>& deepLink = BindNamed<IDeepLinkInitializer>();
    session.FailIn(PreLoad, 1);
    Task<> init = Driver().Init();
    // Halfway through the one-second wait that follows the first failure.
    RunSeconds(0.5);
    Driver().OnDispose();
    // Checked before any further frame runs: the disposal itself has to end the waiting retry.
    EXPECT_TRUE(init.IsDone());
    // The restart has disposed the service: a call now would throw.
    session.act = [](InitializationPhase) -> Task<> { throw DisposedError("disposed"); };

    RunSeconds(30);
    EXPECT_THROW(init.Result(), CancelledError);
    EXPECT_THAT(EventsOf("halvex_session"), ElementsAre("start PreLoad", "error", "end PreLoad"));
    EXPECT_EQ(session.Calls(PreLoad), 1);
    EXPECT_THAT(deepLink.calls, IsEmpty());
    EXPECT_THAT(EventsOf("deeplink_init"), IsEmpty());
    EXPECT_THAT(Lines(), Contains("ExponentialBackoffHandler: [halvex_session] Attempt #1 canceled."));
    EXPECT_EQ(analytics.Count("log_progress"), 1) << "the first failure's, and no other";
}

TEST_F(Sequence, AfterARestartTheOldRetryLeavesTheNewRunAlone) {
    ShowAMessageAtEachStep();
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    Named<IDeepLinkInitializer>& deepLink = BindNamed<IDeepLinkInitializer>();
    // The failure counter lives in the participant and outlasts the restart. The old run's call
    // uses up the one failure (1 to 0), so the new run's first call succeeds.
    session.FailIn(PreLoad, 1);
    Task<> first = Driver().Init();
    RunSeconds(0.5);
    Driver().OnDispose();

    // The new run waits in the deep links' load while the old retry's second would come and go.
    const CompletionSource<> linked;
    deepLink.WaitIn(Load, linked);
    Record();
    Task<> second = Driver().Init();
    RunSeconds(10);
    EXPECT_EQ(session.Calls(PreLoad), 2) << "the failed call and the new run's";
    EXPECT_EQ(deepLink.Calls(PreLoad), 1);
    // Two steps in two phases make four quarters. Both pre-loads and the session's load are done,
    // and the last quarter waits for the gate.
    EXPECT_THAT(values, ElementsAre(0, 0.25f, 0.5f, 0.75f));
    // "A" appears when the pre-load ends and "B" when the session's load does.
    EXPECT_THAT(shown, ElementsAre("-", "A", "B"));

    linked.TrySetResult();
    Finish(std::move(second));
    EXPECT_THROW(first.Result(), CancelledError);
    EXPECT_THAT(values, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_THAT(shown, ElementsAre("-", "A", "B", "C"));
    EXPECT_THAT(EventsOf("halvex_session"), ElementsAre("start PreLoad", "error", "end PreLoad", "start PreLoad",
                                                        "end PreLoad", "start Load", "end Load"));
}

TEST_F(Sequence, ARunThatReplacesOneUnderWayHearsNothingOfTheOldRunsEnd) {
    ShowAMessageAtEachStep();
    BindNamed<ISessionInitializer>();
    Named<IDeepLinkInitializer>& deepLink = BindNamed<IDeepLinkInitializer>();
    const CompletionSource<> linked;
    deepLink.WaitIn(Load, linked);
    Task<> first = Driver().Init();
    RunSeconds(0.5);

    // A second start-up begins while the first still waits in the deep links' load, and so ends it.
    Record();
    // No disposal in between: `Init` itself cancels the run under way before it starts over.
    Task<> second = Driver().Init();
    EXPECT_THROW(first.Result(), CancelledError);
    RunSeconds(1);
    // What the first run showed, then only the second's.
    EXPECT_THAT(values, ElementsAre(0.75f, 0, 0.25f, 0.5f, 0.75f));
    // The old "B" stays up through the new pre-load, as the message is not cleared in between, and
    // the rotation then begins again at "A".
    EXPECT_THAT(shown, ElementsAre("B", "A", "B"));

    // Both runs waited at this one gate. Opening it may finish only the second; an effect of the
    // first would add an entry to the lists below.
    linked.TrySetResult();
    Finish(std::move(second));
    EXPECT_THAT(values, ElementsAre(0.75f, 0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_THAT(shown, ElementsAre("B", "A", "B", "C"));
}

TEST_F(Sequence, AfterARestartEachHookIsThereOnce) {
    ShowAMessageAtEachStep();
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    RatingService& rating = BindAddon<RatingService>();
    int previousCalls = 0;
    // A handler that was in the slot before the driver. The driver has to pass reports on to it
    // while it runs and put it back afterwards.
    assets.OnProgress = [&](const AssetPaths&, const IAssetsProvider::Names&, double, double) { ++previousCalls; };
    const CompletionSource<> never;
    session.WaitIn(PreLoad, never);
    Task<> first = Driver().Init();
    Driver().OnDispose();
    EXPECT_THROW(first.Result(), CancelledError);

    Record();
    session.act = [&](InitializationPhase phase) {
        if (phase == PreLoad)
            assets.Report(3 * Megabyte, Megabyte, {{"a", {.size = 1024 * 1024}}, {"b", {.size = 512 * 1024}}});
        return CompletedTask();
    };
    Finish(Driver().Init());
    // Had the first run's hook stayed in the slot, the second would have chained over it and this
    // line would come twice.
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitializer: Downloaded: 1.00 MB / 3.00 MB"), 1);
    // 1048576 and 524288 bytes add up to 1572864, which is 1.5 MB.
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitializer: Total size of assets: 1.5 MB"), 1);
    EXPECT_EQ(previousCalls, 1);
    // The first message when the pre-load has ended, then one more for each of the two load steps.
    EXPECT_THAT(shown, ElementsAre("-", "A", "B", "C"));

    // Outside the pre-load and load phases the slots hold what they held before.
    assets.Report(3 * Megabyte, 2 * Megabyte, {});
    EXPECT_EQ(previousCalls, 2);
    // The slot was empty before the start-up, so it is empty again.
    EXPECT_FALSE(assets.OnMetadataLoaded);
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitializer: Downloaded: 2.00 MB / 3.00 MB"), 0);

    Fire(LoadingStatus::LoadComplete);
    EXPECT_EQ(rating.Calls(PostLoad), 1);
    EXPECT_EQ(analytics.Count("sdk_post_loading_event"), 1);
    // The post-load phase finishes its steps too, but shows no further message.
    EXPECT_THAT(shown, ElementsAre("-", "A", "B", "C"));
}

TEST_F(Sequence, AHookThatWasChainedOverIsSilencedButKept) {
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    int laterCalls = 0;
    session.act = [&](InitializationPhase phase) {
        if (phase == PreLoad) {
            // `earlier` has to be a copy made before the assignment. Captured by reference, it
            // would be the slot itself, which now holds this lambda, and the call would recurse
            // without end.
            assets.OnProgress = [&, earlier = assets.OnProgress](const AssetPaths& paths,
                                                                 const IAssetsProvider::Names& names, double total,
                                                                 double loaded) {
                earlier(paths, names, total, loaded);
                ++laterCalls;
            };
        }
        return CompletedTask();
    };
    Finish(Driver().Init());
    assets.Report(Megabyte, Megabyte, {});
    // The driver's hook is no longer on top of the slot, so putting back the old value would throw
    // this later handler away. It stays in place, and the driver's part beneath it logs nothing
    // more.
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(TimesLogged("OrbinFrameworkInitializer: Downloaded: 1.00 MB / 1.00 MB"), 0);
}

TEST_F(Sequence, ProgressFillsHalfInEachPhaseAndNeverFalls) {
    onlyOwnSteps = true;
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    RatingService& rating = BindAddon<RatingService>();
    const CompletionSource<> sessionLoaded;
    const CompletionSource<> ratingLoaded;
    session.WaitIn(Load, sessionLoaded);
    rating.WaitIn(Load, ratingLoaded);
    // Hides the fixture's list of the same name, which stays empty here because `Record` is not
    // called.
    std::vector<float> values;
    const Subscription recording = Driver().Progress().Subscribe([&](float value) { values.push_back(value); });

    Task<> init = Driver().Init();
    // No frame has run: `Init` works through both pre-load steps within the call and returns at
    // the first wait.
    EXPECT_THAT(values, ElementsAre(0, 0.25f, 0.5f));
    // The gates open in the reverse order of the steps, and the progress still climbs by one
    // quarter at a time.
    ratingLoaded.TrySetResult();
    sessionLoaded.TrySetResult();
    EXPECT_TRUE(init.HasSucceeded());
    EXPECT_THAT(values, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(Driver().Steps().CompletedSteps(), 4);
    // Four finished runs over two steps give 2, whereas the driver's progress spreads the same
    // four runs over two halves and ends at 1.
    EXPECT_EQ(Driver().Steps().Progress(), 2) << "its own figure counts the runs of both phases";

    Fire(LoadingStatus::LoadComplete);
    EXPECT_EQ(Driver().Progress().Value(), 1);
    EXPECT_GT(Driver().Steps().Progress(), 0.4f);
}

TEST_F(Sequence, ARetriedStepIsCountedOnceInTheProgress) {
    onlyOwnSteps = true;
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    Named<IDeepLinkInitializer>& deepLink = BindNamed<IDeepLinkInitializer>();
    const CompletionSource<> linked;
    session.FailIn(PreLoad, 3);
    deepLink.WaitIn(PreLoad, linked);
    std::vector<float> values;
    const Subscription recording = Driver().Progress().Subscribe([&](float value) { values.push_back(value); });
    Task<> init = Driver().Init();
    RunSeconds(4);
    // Calls at 0, 1, 2 and 3 seconds, three of them failing, end as four nested runs. Counting
    // runs would fill the whole bar; the driver counts the step once, one quarter, while the deep
    // links hold the pre-load open.
    EXPECT_EQ(Driver().Steps().CompletedSteps(), 4);
    EXPECT_EQ(Driver().Progress().Value(), 0.25f);
    linked.TrySetResult();
    Finish(std::move(init));
    EXPECT_THAT(values, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
}

TEST_F(Sequence, IntervalMessagesStartAfterThePreLoadAndGoOnAfterStartUp) {
    Config().loadingScreenTextEnabled = true;
    Config().loadingMessages = std::vector<std::string>{"A", "B"};
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    const CompletionSource<> loaded;
    session.WaitIn(PreLoad, loaded);
    // The interval is left at its default here, and this choice of mode follows from it. The call
    // also builds the driver, so the settings above must come first.
    EXPECT_EQ(Driver().RotationTriggerMode(), LoadingMessageRotationTriggerMode::IntervalBased);
    Task<> init = Driver().Init();
    RunSeconds(1);
    // A whole second, several intervals long, has passed without a message, since the rotation
    // waits for the pre-load to end.
    EXPECT_EQ(Driver().CurrentLoadingInfo().Value(), std::nullopt);

    loaded.TrySetResult();
    EXPECT_EQ(Driver().CurrentLoadingInfo().Value(), "A");
    EXPECT_TRUE(init.HasSucceeded());
    RunSeconds(0.21);
    EXPECT_EQ(Driver().CurrentLoadingInfo().Value(), "B");
    Driver().OnDispose();
    RunSeconds(1);
    // The disposal stops the rotation and leaves the last message in place.
    EXPECT_EQ(Driver().CurrentLoadingInfo().Value(), "B");
}

TEST_F(Sequence, AFailingRemoteConfigObjectFailsInitBeforeAnyPhase) {
    struct Failing final : IOrbinInitializable {
        void Init() override { throw Error("no config"); }
    } failing;
    // Bound before the first `Driver()` call, which builds the driver from what the container then
    // holds.
    container.BindInstance<IOrbinInitializable>(failing);
    Named<ISessionInitializer>& session = BindNamed<ISessionInitializer>();
    EXPECT_THROW(Driver().Init().Result(), Error);
    EXPECT_THAT(session.calls, IsEmpty());
    EXPECT_FALSE(Driver().IsReady());
    // Disposing after a failed start must work as well; an exception from here would fail the
    // test.
    Driver().OnDispose();
}

} // namespace
} // namespace Quorvane::Framework::Testing
