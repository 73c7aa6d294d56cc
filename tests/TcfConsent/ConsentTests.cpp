// The consent object against a fake platform that answers from its own thread, and a local backend.
#include "Engine/Tasks/Cancellation.h"
#include "HalvexClient/Analytics/Analytics.h"
#include "HalvexClient/TcfConsent/Log.h"
#include "TcfConsent/TcfConsentTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex::TcfConsent {
namespace {

using testing::ElementsAre;
using Testing::FakeConsentPlatform;
using testing::IsEmpty;

// The platform's own numbers for a status, as the fake sends them. The consent turns them into
// Status values, so 2 shows up in the events as "status Required".
constexpr int NotRequired = 1;
constexpr int Required = 2;
constexpr int Obtained = 3;

/// As the TCF consent service's Dispose just after a dialog: cancels the dialog's caller and lets the consent go, in
/// the call that ends the dialog.
Task<> CancelAndLetGoAfter(Task<Result> dialog, CancellationSource caller, std::shared_ptr<IConsent> consent) {
    // The parameters are taken by value, so the coroutine itself keeps the consent and the source
    // alive until it resumes here. The result is dropped, as only the moment of resuming matters.
    static_cast<void>(co_await std::move(dialog));
    caller.Cancel();
    consent.reset();
}

// Requests stay pending at the fake platform until a test calls Answer, so each test chooses what
// happens before, during and after the answer. What the consent raises is collected in events as
// text, in order.
class ConsentBridge : public Testing::TcfConsentTest {
protected:
    /// Runs frames until the platform has been asked, or the task is done.
    [[nodiscard]] bool RunUntilAsked(const Task<Result>& task, int pending = 1) {
        return RunUntil([&] { return platform.Pending() >= pending || task.IsDone(); });
    }

    /// The calls that an initialisation with these settings makes to the platform, on a new consent.
    std::vector<std::string> CallsOfInitialization(std::shared_ptr<const Settings> settings) {
        // The platform keeps its calls for the whole test, so only those after this mark belong to
        // the new consent.
        const std::size_t before = platform.Calls().size();
        MakeConsent();
        Initialize(std::move(settings), Obtained);
        // Both iterators below must come from one vector, hence the local copy.
        const std::vector<std::string> calls = platform.Calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()};
    }

    static void ExpectCancelled(Task<Result>& task) {
        // Keeps Result from being called on an unfinished task. A failure here leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(task.IsDone());
        EXPECT_THROW(task.Result(), CancelledError);
    }
};

TEST_F(ConsentBridge, AnInitialisationWithoutSettingsReportsItsStatusOnceItsResultIsIn) {
    MakeConsent();
    Task<Result> initialization = consent->InitializeAsync(nullptr, {});
    ASSERT_TRUE(RunUntilAsked(initialization));
    EXPECT_THAT(platform.Calls(), ElementsAre("clearDebugSettings()", "getTcfString()", "initialize(false, listener)"));
    bool wasDone = false;
    // Records, at the moment the status is raised, whether the task already had its result. A
    // handler may thus rely on the initialisation being over.
    const Subscription watching =
        consent->StatusChanged().Subscribe([&](IConsent&, Status) { wasDone = initialization.IsDone(); });

    platform.Answer(FakeConsentPlatform::Succeed(Required));
    // The platform's thread must have delivered its answer first. The task itself ends in a later
    // step, which the next line waits for.
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    ASSERT_TRUE(RunUntil([&] { return initialization.IsDone(); }));
    EXPECT_TRUE(initialization.Result());
    EXPECT_TRUE(wasDone);
    EXPECT_THAT(events, ElementsAre("status Required"));
    EXPECT_TRUE(WasLogged("[HalvexConsentSDK]: No settings provided to initialize TCF consent. Default settings will "
                          "be used."));
    EXPECT_TRUE(WasLogged("Initializing TCF consent with settings: Veltra.Halvex.TcfConsent.Settings."));
    EXPECT_TRUE(WasLogged("[HalvexConsentSDK]: Successfully initialized TCF consent."));
    EXPECT_TRUE(WasLogged("Notifying TCF consent status change from Unknown to Required."));
}

TEST_F(ConsentBridge, TheChildFlagComesFromTheTcfAnswerUnlessDebugSettingsGiveIt) {
    // Without a "tcf" entry in the backend the user counts as a child, and the device's TC string
    // is not even asked for.
    ServeConsents(false);
    FetchConsents();
    EXPECT_THAT(CallsOfInitialization(nullptr), ElementsAre("clearDebugSettings()", "initialize(true, listener)"));

    ServeConsents();
    // The answer No also makes the flag true, but now there is an entry to compare with, so the TC
    // string is read.
    AnswerTcf(Answer::No, {});
    EXPECT_THAT(CallsOfInitialization(nullptr),
                ElementsAre("clearDebugSettings()", "getTcfString()", "initialize(true, listener)"));
    AnswerTcf(Answer::Yes, {});
    EXPECT_THAT(CallsOfInitialization(nullptr),
                ElementsAre("clearDebugSettings()", "getTcfString()", "initialize(false, listener)"));

    // Debug settings replace the call that clears them, and their isChild wins over the answer Yes
    // given above. The TC string is not read, because backups are off in debug settings by
    // default.
    auto child = std::make_shared<DebugSettings>();
    child->isChild = true;
    EXPECT_THAT(CallsOfInitialization(child),
                ElementsAre("setDebugSettings(true, true, true)", "initialize(true, listener)"));
    EXPECT_TRUE(WasLogged("Initializing TCF consent with settings: Veltra.Halvex.TcfConsent.DebugSettings."));
    auto backedUp = std::make_shared<DebugSettings>();
    backedUp->isConsentLocation = false;
    // With backups enabled the TC string is read again, as it is without debug settings.
    backedUp->enableBackups = true;
    backedUp->clearData = false;
    EXPECT_THAT(CallsOfInitialization(backedUp),
                ElementsAre("setDebugSettings(false, false, false)", "getTcfString()", "initialize(false, listener)"));
}

TEST_F(ConsentBridge, AFailedInitialisationGivesThePlatformsCodeAndLeavesDialogsOut) {
    MakeConsent();
    Task<Result> initialization = consent->InitializeAsync(nullptr, {});
    ASSERT_TRUE(RunUntilAsked(initialization));
    // The largest int is the platform's code for Native. The message is passed on unchanged.
    platform.Answer(FakeConsentPlatform::Fail(NotRequired, INT_MAX, "no network"));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    const Result failure = Finish(std::move(initialization));
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.errorCode, ErrorCode::Native);
    EXPECT_EQ(failure.errorMessage, "no network");
    EXPECT_TRUE(WasLogged("Failed to initialize TCF consent: Native: no network."));
    // A failure carries a status as well, and it is reported just like that of a success.
    EXPECT_THAT(events, ElementsAre("status NotRequired"));

    // After a failed initialisation the consent still counts as not initialised, so the dialog is
    // refused without a call to the platform.
    const Result refused = Finish(consent->ShowDialogAsync(false, {}));
    EXPECT_EQ(refused.errorCode, ErrorCode::NotInitialized);
    EXPECT_EQ(refused.errorMessage, "Consent has not been initialized.");
    EXPECT_EQ(platform.CountOf("showDialog"), 0);

    // The same consent may try again after a failure.
    initialization = consent->InitializeAsync(nullptr, {});
    ASSERT_TRUE(RunUntilAsked(initialization));
    platform.Answer(FakeConsentPlatform::Fail(Required, 42, "odd"));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    // A code without a name is kept as its number, and the log then shows 42 where it showed
    // "Native" before.
    EXPECT_EQ(Finish(std::move(initialization)).errorCode, static_cast<ErrorCode>(42));
    EXPECT_TRUE(WasLogged("Failed to initialize TCF consent: 42: odd."));
}

TEST_F(ConsentBridge, RequestsInTheWrongStateNeverReachThePlatform) {
    MakeConsent();
    // Too early a question is answered with false and a warning; it does not throw.
    EXPECT_FALSE(consent->IsDialogRequired());
    EXPECT_TRUE(WasLogged("Attempting to check if TCF consent dialog is required before TCF consent is initialized."));
    EXPECT_EQ(consent->GetStatus(), Status::Unknown);
    EXPECT_TRUE(WasLogged("Attempting to access TCF consent status before TCF consent is initialized."));

    consent->Dispose();
    // A second Dispose must do no harm.
    consent->Dispose();
    // Requests on a disposed consent end with a result that carries the error, so callers need not
    // catch anything.
    const auto expectDisposed = [](const Result& result) {
        EXPECT_EQ(result.errorCode, ErrorCode::AlreadyDisposed);
        EXPECT_EQ(result.errorMessage, "Object has been disposed.");
    };
    expectDisposed(Finish(consent->InitializeAsync(nullptr, {})));
    expectDisposed(Finish(consent->ShowDialogAsync(true, {})));
    EXPECT_TRUE(WasLogged("Failed to initialize TCF consent because class has already been disposed."));
    EXPECT_TRUE(WasLogged("Failed to show TCF consent dialog because class has already been disposed."));
    EXPECT_EQ(platform.CountOf("initialize") + platform.CountOf("showDialog"), 0);
}

TEST_F(ConsentBridge, ADialogShowsAndIsDismissedThenItsDataIsBackedUp) {
    MakeConsent();
    Initialize();
    platform.SetTcfString(TcString(16504920000));
    platform.SetBackup(R"({"stored":1})");
    // Left empty until the handler runs, so the later check of both also proves that the showing
    // was raised.
    std::optional<Result> second;
    std::optional<Result> ifRequired;
    // Both requests are made from inside the showing event, while the dialog is open. The plain
    // one is refused, the one that shows only if required ends as a success, and neither reaches
    // the platform.
    const Subscription whileShowing = consent->DialogShowing().Subscribe([&](IConsent&, bool) {
        second = Finish(consent->ShowDialogAsync(false, {}), 0);
        ifRequired = Finish(consent->ShowDialogIfRequiredAsync({}), 0);
    });

    Task<Result> dialog = consent->ShowDialogAsync(true, {});
    ASSERT_TRUE(RunUntilAsked(dialog));
    EXPECT_EQ(platform.Calls().back(), "showDialog(true, listener)");
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    EXPECT_TRUE(Finish(std::move(dialog)));
    // The first status comes from Initialize. The flag after "showing" follows the argument of
    // ShowDialogAsync, so a request with false gives "showing false". The new status is raised
    // after the dismissal.
    EXPECT_THAT(events, ElementsAre("status Required", "showing true", "dismissed true", "status Obtained"));
    ASSERT_TRUE(second && ifRequired);
    EXPECT_EQ(second->errorCode, ErrorCode::DialogAlreadyShowing);
    EXPECT_EQ(second->errorMessage, "Dialog is already showing");
    EXPECT_TRUE(*ifRequired);
    EXPECT_EQ(platform.CountOf("showDialog"), 1);
    EXPECT_TRUE(WasLogged("Showing TCF options consent dialog."));
    EXPECT_TRUE(WasLogged("Successfully showed and dismissed TCF consent dialog."));

    // The backup is uploaded after the dialog's task has ended, so the test has to wait for it
    // separately.
    ASSERT_TRUE(RunUntil([&] { return !backend.Received("player/consents/tcf").empty(); }));
    const Json upload = ParseJson(backend.Received("player/consents/tcf").back().body);
    EXPECT_EQ(upload.at("answer"), "yes");
    // The platform's backup travels as a string and is not parsed into the body. The comparison is
    // exact, so there must be no entry for additional consents when the device has none.
    EXPECT_EQ(upload.at("properties"), Json({{"tcdata", R"({"stored":1})"}, {"tcstring", TcString(16504920000)}}));
}

TEST_F(ConsentBridge, AConsentLetGoAsItsDialogEndsStillBacksItsDataUpAndThenGoes) {
    MakeConsent();
    Initialize();
    platform.SetTcfString(TcString(16504920000));
    // Watches the consent without keeping it alive.
    const std::weak_ptr<IConsent> made = consent;
    const CancellationSource caller;
    Task<Result> dialog = consent->ShowDialogAsync(false, caller.Token());
    ASSERT_TRUE(RunUntilAsked(dialog));
    // The exchange empties the fixture's pointer, so the coroutine's reference is the one that is
    // given up when the dialog ends.
    const Task<> ended = CancelAndLetGoAfter(std::move(dialog), caller, std::exchange(consent, nullptr));
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
    ASSERT_TRUE(RunUntil([&] { return ended.IsDone(); }));

    // Neither the cancelled token of the caller nor the lost reference may stop the upload that
    // the successful dialog started.
    EXPECT_TRUE(RunUntil([&] { return TimesLogged("Successfully uploaded TCF consents backup") == 1; }));
    EXPECT_THAT(backend.Received("player/consents/tcf"), testing::SizeIs(1));
    // Whatever kept the consent alive for the upload must have let it go by now; otherwise it
    // would leak.
    EXPECT_TRUE(made.expired());
}

TEST_F(ConsentBridge, AFailedDialogIsDismissedWithThePlatformsCodeAndNothingIsBackedUp) {
    MakeConsent();
    Initialize();
    platform.SetTcfString(TcString(16504920000));
    Task<Result> dialog = consent->ShowDialogAsync(false, {});
    ASSERT_TRUE(RunUntilAsked(dialog));
    // The platform's 3 is DialogNotAvailable. The dialog counts as shown before it fails, so a
    // dismissal is still raised.
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Fail(Required, 3, "no dialog")));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    const Result failure = Finish(std::move(dialog));
    EXPECT_EQ(failure.errorCode, ErrorCode::DialogNotAvailable);
    EXPECT_EQ(failure.errorMessage, "no dialog");
    EXPECT_TRUE(WasLogged("Failed to show or dismiss TCF consent dialog: DialogNotAvailable: no dialog"));
    EXPECT_THAT(events, ElementsAre("status Required", "showing false", "dismissed false", "status Required"));
    // Gives a wrong upload time to arrive, as the next check is for something that must not
    // happen.
    RunSeconds(1);
    EXPECT_THAT(backend.Received("player/consents/tcf"), IsEmpty()) << "only after a successful dialog";

    // A platform that answers without having shown anything dismisses nothing.
    dialog = consent->ShowDialogAsync(false, {});
    ASSERT_TRUE(RunUntilAsked(dialog));
    platform.Answer(FakeConsentPlatform::Succeed(Obtained));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    EXPECT_TRUE(Finish(std::move(dialog)));
    EXPECT_EQ(events.back(), "status Obtained");
    // The one dismissal is that of the first dialog, so the second answer added none.
    EXPECT_EQ(std::ranges::count(events, "dismissed false"), 1);
}

TEST_F(ConsentBridge, TheDialogIfRequiredShowsTheOnboardingDialogOnlyWhenTheRuleAsks) {
    AnswerTcf(Answer::Yes, {});
    MakeConsent();
    Initialize();
    // The user has answered and the platform requires nothing, so the request ends as a success
    // without a dialog.
    platform.SetStatus(NotRequired);
    EXPECT_TRUE(Finish(consent->ShowDialogIfRequiredAsync({}), 0));
    EXPECT_EQ(platform.CountOf("showDialog"), 0);

    platform.SetStatus(Required);
    Task<Result> dialog = consent->ShowDialogIfRequiredAsync({});
    ASSERT_TRUE(RunUntilAsked(dialog));
    // False asks for the onboarding dialog, true for the options dialog.
    EXPECT_EQ(platform.Calls().back(), "showDialog(false, listener)");
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    EXPECT_TRUE(Finish(std::move(dialog)));
}

TEST_F(ConsentBridge, ACancelledRequestEndsAtOnceAndItsLateAnswerChangesNothing) {
    MakeConsent();
    CancellationSource caller;
    Task<Result> initialization = consent->InitializeAsync(nullptr, caller.Token());
    ASSERT_TRUE(RunUntilAsked(initialization));
    caller.Cancel();
    // The task ends inside Cancel, with no frame run and no answer from the platform.
    ExpectCancelled(initialization);
    platform.Answer(FakeConsentPlatform::Succeed(Obtained));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    // Gives anything that the late answer may have queued a chance to run before the events are
    // checked.
    RunFrames(2);
    EXPECT_THAT(events, IsEmpty());
    // Although the platform reported success, the cancelled initialisation does not count, and the
    // consent must be initialised again.
    EXPECT_EQ(Finish(consent->ShowDialogAsync(false, {})).errorCode, ErrorCode::NotInitialized);

    Initialize();
    CancellationSource dialogCaller;
    Task<Result> dialog = consent->ShowDialogAsync(false, dialogCaller.Token());
    ASSERT_TRUE(RunUntilAsked(dialog));
    dialogCaller.Cancel();
    ExpectCancelled(dialog);
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
    ASSERT_TRUE(RunUntilThePlatformIsIdle()) << "the showing is sent, and waits for a frame";
    RunFrames(2);
    // The one event is from Initialize. The cancelled dialog raises neither a showing nor a
    // dismissal, because it was cancelled before it showed.
    EXPECT_THAT(events, ElementsAre("status Required"));
    // A name with ">" behind it marks the start of a call to the listener, and one with "<" before
    // it the return. The pairs are the late first answer, Initialize, the showing and the dialog's
    // end: late calls still return to the platform.
    EXPECT_THAT(platform.Heard(), ElementsAre("onSuccess>", "<onSuccess", "onSuccess>", "<onSuccess",
                                              "onDialogShowing>", "<onDialogShowing", "onSuccess>", "<onSuccess"));

    dialog = consent->ShowDialogAsync(false, {});
    EXPECT_FALSE(dialog.IsDone()) << "no dialog counts as showing";
}

TEST_F(ConsentBridge, ADialogCancelledWhileItShowsEndsAndLetsTheNextOneReachThePlatform) {
    MakeConsent();
    Initialize();
    CancellationSource caller;
    Task<Result> dialog = consent->ShowDialogAsync(false, caller.Token());
    ASSERT_TRUE(RunUntilAsked(dialog));
    // Sends the showing without an end, so the dialog is open when it is cancelled.
    platform.Answer([](Platform::PlatformProxy& listener) { listener.Invoke("onDialogShowing", {}); });
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    caller.Cancel();
    ExpectCancelled(dialog);
    // A dialog that was already reported as showing must also be reported as dismissed, so that
    // listeners see a matching pair. Other events are allowed here.
    EXPECT_THAT(events, testing::IsSupersetOf({"showing false", "dismissed false"}));

    Task<Result> next = consent->ShowDialogAsync(false, {});
    EXPECT_FALSE(next.IsDone()) << "Not refused as one already showing.";
    // The new request is at the platform straight away, without a frame having run.
    EXPECT_EQ(platform.Pending(), 1);
}

TEST_F(ConsentBridge, DisposingOrDroppingTheConsentLetsThePlatformGoWhileItWaitsForTheShowing) {
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "disposed");
        MakeConsent();
        Initialize();
        // Drops the status that Initialize raised, so that the check for no events covers the
        // dialog alone.
        events.clear();
        Task<Result> dialog = consent->ShowDialogAsync(false, {});
        ASSERT_TRUE(RunUntilAsked(dialog));
        platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
        // The platform's thread is now inside the listener's call and waits there for a frame,
        // which this test does not run.
        ASSERT_TRUE(platform.WaitUntilHeard("onDialogShowing>"));

        if (drop)
            consent.reset();
        else
            consent->Dispose();
        ASSERT_TRUE(platform.WaitUntilIdle()) << "with no frame run, only the stop lets the platform go";
        ExpectCancelled(dialog);
        // A showing that was queued before the stop would be raised in these frames.
        RunFrames(3);
        EXPECT_THAT(events, IsEmpty());
        // Having been let go, the platform went on to report the dialog's success, and that call
        // returned as well instead of blocking.
        EXPECT_TRUE(platform.HasHeard("<onSuccess"));
    }
}

TEST_F(ConsentBridge, EveryStatusReadIsReportedOnceAStatusIsKnown) {
    MakeConsent();
    // These two reads find the status Unknown, which raises no event.
    consent->GetStatus();
    consent->GetStatus();
    EXPECT_THAT(events, IsEmpty());
    platform.SetStatus(Obtained);
    EXPECT_EQ(consent->GetStatus(), Status::Obtained);
    // The status has not changed since the last read, yet it is raised again: reads are not
    // filtered for changes.
    EXPECT_EQ(consent->GetStatus(), Status::Obtained);
    EXPECT_THAT(events, ElementsAre("status Obtained", "status Obtained"));
    // Even before the initialisation the answer is the platform's and not a plain false; the early
    // call just adds a warning.
    EXPECT_TRUE(consent->IsOptionsDialogRequired());
    EXPECT_TRUE(WasLogged("Attempting to check if TCF options consent dialog is required before TCF consent is "
                          "initialized."));
}

TEST_F(ConsentBridge, StatusesOutsideTheKnownOnesAreRefused) {
    MakeConsent();
    // One past the last known status. A direct read throws to its caller.
    platform.SetStatus(4);
    EXPECT_THROW(consent->GetStatus(), ArgumentError);

    Task<Result> initialization = consent->InitializeAsync(nullptr, {});
    ASSERT_TRUE(RunUntilAsked(initialization));
    platform.Answer(FakeConsentPlatform::Succeed(-1));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    // Here the bad status arrives in the listener's call, so the exception goes back to the
    // platform and not to whoever awaits the task.
    EXPECT_TRUE(platform.HasHeard("threw: Value is not a valid Status."));
    RunFrames(2);
    // The refused answer neither completes nor fails the initialisation.
    EXPECT_FALSE(initialization.IsDone());
}

TEST_F(ConsentBridge, LoggingCanBeSwitchedOffForTheRunningEngineButWarningsStay) {
    MakeConsent();
    EXPECT_TRUE(consent->IsLoggingEnabled());
    consent->SetLoggingEnabled(false);
    EXPECT_FALSE(consent->IsLoggingEnabled());
    // The switch is handed on to the platform's log too.
    EXPECT_EQ(platform.Calls().back(), "Log.setEnabled(false)");
    platform.SetStatus(Obtained);
    consent->GetStatus();
    EXPECT_FALSE(WasLogged("Notifying TCF consent status change"));
    // The same GetStatus call gives both lines: its notice is left out and its warning stays.
    EXPECT_TRUE(WasLogged("[HalvexConsentSDK]: Attempting to access TCF consent status"));

    // Consent and session are let go first, so that neither outlives the engine it was made on.
    consent.reset();
    session.reset();
    Restart(DefaultOptions());
    // The switch is not carried over, and a new engine starts with logging on.
    EXPECT_TRUE(Internal::Log::IsEnabled());
}

TEST_F(ConsentBridge, TheDialogsAnalyticsNameTheConsentAndTheDialog) {
    const Analytics analytics(session);
    // Case and surrounding spaces do not matter, so this is sent as prompt_forced true below.
    AnswerTcf(Answer::Yes, {{"prompt-forced", " TRUE "}});
    MakeConsent();
    auto settings = std::make_shared<DebugSettings>();
    Initialize(settings);
    Task<Result> dialog = consent->ShowDialogAsync(true, {});
    ASSERT_TRUE(RunUntilAsked(dialog));
    platform.Answer(FakeConsentPlatform::ShowThen(FakeConsentPlatform::Succeed(Obtained)));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    EXPECT_TRUE(Finish(std::move(dialog)));

    ASSERT_TRUE(RunUntil([&] { return backend.AnalyticsEvents().size() >= 2; }, 600));
    const std::vector<LocalBackend::AnalyticsEvent> sent = backend.AnalyticsEvents();
    EXPECT_EQ(sent[0].name, "sdk_tcf_check_show_consent");
    // The status is the one from before the dialog; after it the platform reported Obtained.
    EXPECT_EQ(ParseJson(sent[0].parameters), Json({{"consent_answer", "yes"},
                                                   {"popup_version", "1"},
                                                   {"cmp_status", "required"},
                                                   {"consent_shown", true},
                                                   {"prompt_disabled", false},
                                                   {"prompt_forced", true},
                                                   {"is_options_dialog", true}}));
    EXPECT_EQ(sent[1].name, "sdk_tcf_consent_closed");
    EXPECT_EQ(ParseJson(sent[1].parameters), Json({{"is_options_dialog", true}}));
    // The single request is the answer that AnswerTcf sent at the start.
    EXPECT_THAT(backend.Received("player/consents/tcf"), testing::SizeIs(1)) << "debug settings keep no backups";
}

TEST_F(ConsentBridge, TheFactoryBuildsOnTheEnginesPlatformClasses) {
    // Adds the platform classes only where the engine has no binding for them yet, so that an
    // existing one stays in use.
    if (!Engine().Services().HasBinding<Platform::PlatformClasses>())
        Engine().Add<Platform::PlatformClasses>();
    const std::shared_ptr<IConsent> made = ConsentFactory::Create(session);
    // Neither request gets as far as the platform: the first is stopped for want of an
    // initialisation, the second by the disposal.
    EXPECT_EQ(Finish(made->ShowDialogAsync(false, {})).errorCode, ErrorCode::NotInitialized);
    made->Dispose();
    EXPECT_EQ(Finish(made->InitializeAsync(nullptr, {})).errorCode, ErrorCode::AlreadyDisposed);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex::TcfConsent
