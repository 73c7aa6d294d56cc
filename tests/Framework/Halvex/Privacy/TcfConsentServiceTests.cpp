// The TCF consent flow over a consent object that the test scripts, with a remote configuration that comes in time,
// late, or not at all.
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Privacy/TCF/ConsentAdapter.h"
#include "Framework/Halvex/Privacy/TCF/ConsentAdapterFactory.h"
#include "Framework/Halvex/Privacy/TCF/TcfConsentService.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <deque>

namespace Quorvane::Framework {
namespace {

using TcfConsent::ErrorCode;
using TcfConsent::IConsent;
using TcfConsent::Result;
using TcfConsent::Status;
using testing::Contains;

// The tests steer the service through the status alone. The event for a new configuration isn't
// raised, so the service must notice a change without it.
class FakeConfiguration final : public IAppConfigurationProvider {
public:
    AppConfigStatus CurrentAppConfigStatus() const override { return status; }
    int ConfigHash() const override { return 0; }
    // A cached configuration counts as ready here. Code that needs a fetched one has to look at
    // the status.
    bool IsReady() const override { return status != AppConfigStatus::None; }
    int GetConfigsHashcode() const override { return 0; }
    const Event<>& OnConfigSet() const override { return _configSet; }

    AppConfigStatus status = AppConfigStatus::None;

protected:
    // Reads nothing, so the remote switch reaches the service through the configs object and not
    // through an entry here.
    void ReadEntry(std::string_view, Lookup, const std::function<void(const JsonReader&)>&) const override {}

private:
    Event<> _configSet;
};

// A scripted consent whose results are set before the start. Its tasks are complete when returned,
// so any waiting in a test belongs to the service.
class FakeConsent final : public IConsent {
public:
    bool IsLoggingEnabled() const override { return true; }
    void SetLoggingEnabled(bool) override {}
    const Event<IConsent&, Status>& StatusChanged() const override { return statusChanged; }
    const Event<IConsent&, bool>& DialogShowing() const override { return dialogShowing; }
    const Event<IConsent&, bool>& DialogDismissed() const override { return dialogDismissed; }

    Task<Result> InitializeAsync(std::shared_ptr<const TcfConsent::Settings> settings, CancellationToken) override {
        ++initializations;
        // The flow is expected to pass no settings of its own.
        EXPECT_EQ(settings, nullptr);
        return CompletedTask(initialization);
    }
    // Counts under the kind of dialog that was asked for and succeeds whatever the script says.
    // The scripted dialog result applies to ShowDialogIfRequiredAsync.
    Task<Result> ShowDialogAsync(bool isOptionsDialog, CancellationToken) override {
        (isOptionsDialog ? optionsDialogs : onboardingDialogs)++;
        return CompletedTask(Result::Success());
    }
    // Counts the call and not a real showing: the status isn't consulted, so the count rises even
    // for a consent that isn't required.
    Task<Result> ShowDialogIfRequiredAsync(CancellationToken) override {
        ++onboardingDialogs;
        return CompletedTask(dialog);
    }
    bool IsDialogRequired() override { return true; }
    bool IsOptionsDialogRequired() override { return true; }
    Status GetStatus() override { return status; }
    // Counts calls, so that a test can tell a consent that was merely let go from one that was
    // disposed.
    void Dispose() override { ++disposals; }

    Result initialization = Result::Success();
    Result dialog = Result::Success();
    Status status = Status::Required;
    int initializations = 0;
    int onboardingDialogs = 0;
    int optionsDialogs = 0;
    int disposals = 0;
    Event<IConsent&, Status> statusChanged;
    Event<IConsent&, bool> dialogShowing;
    Event<IConsent&, bool> dialogDismissed;
};

// Makes the real factory fail in a known way: asking for the session throws InvalidOperationError.
class NoSession final : public ISessionProvider {
public:
    Task<> RetryLogin(bool, bool) override { return CompletedTask(); }
    std::shared_ptr<ISessionAdapter> Get() const override { throw InvalidOperationError("There is no session."); }
    // Get runs before the task is made, so the error leaves this call directly and not through the
    // task.
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override { return CompletedTask(Get()); }
    bool IsReady() const override { return false; }
    std::string GetHalvexAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return false; }
    DateTime GetBannedUntil() const override { return {}; }
    void SetIsLoggedIn(bool) override {}
    void CreateSession() override {}
    Task<> TryToRestoreSession() override { return CompletedTask(); }
};

/// Hands out the scripted consents in turn, each behind the real adapter; without a script it is the real factory.
class ScriptedFactory final : public ConsentAdapterFactory {
public:
    explicit ScriptedFactory(ISessionProvider& session) : ConsentAdapterFactory(session) {}

    // Takes the scripts in the order they were added. The consent moves to the made list first,
    // which keeps it alive for the test's checks after the service has dropped its adapter. With
    // no script left, the real factory asks NoSession and throws.
    std::shared_ptr<IConsentAdapter> Create() override {
        if (consents.empty())
            return ConsentAdapterFactory::Create();
        made.push_back(consents.front());
        consents.pop_front();
        return std::make_shared<ConsentAdapter>(made.back());
    }

    std::deque<std::shared_ptr<FakeConsent>> consents;
    std::vector<std::shared_ptr<FakeConsent>> made;
};

class RecordingLog final : public IDebugAdapter {
public:
    void Log(std::string_view tag, std::string_view message) override { Add("debug", tag, message); }
    void LogWarning(std::string_view tag, std::string_view message) override { Add("warning", tag, message); }
    void LogError(std::string_view tag, std::string_view message) override { Add("error", tag, message); }

    std::vector<std::string> lines;

private:
    void Add(std::string_view level, std::string_view tag, std::string_view message) {
        // Puts level, tag and message in one line, such as "warning TcfConsentService: Reading app
        // configuration operation time out!", so one match checks all three.
        lines.push_back(fmt::format("{} {}: {}", level, tag, message));
    }
};

class TcfConsentFlow : public Testing::EngineTest {
protected:
    // The switch starts off, so a flow that runs without SetRemoteSwitch(true) shows that the
    // switch was not what decided.
    TcfConsentFlow() { SetRemoteSwitch(false); }

    void SetRemoteSwitch(bool enabled) {
        // Starts from fresh data, so each call puts the other settings back to their defaults.
        OrbinFrameworkConfigData data;
        data.tcfConsentDialogEnabled = enabled;
        configs.SetData(data);
    }

    // The queue and the caller share the consent, so results can be set on it until the service
    // uses it.
    std::shared_ptr<FakeConsent> Script() { return factory.consents.emplace_back(std::make_shared<FakeConsent>()); }

    FakeConfiguration configuration;
    NoSession session;
    ScriptedFactory factory{session};
    RecordingLog log;
    OrbinFrameworkConfigs configs;
    // The service comes last because it is built from the members above, and it is destroyed
    // before them.
    TcfConsentService service{configuration, factory, log, configs};
};

TEST_F(TcfConsentFlow, AConfigurationThatIsOnlyCachedAfterFiveSecondsLeavesTheFlowOn) {
    // The fixture has the switch off, yet the flow runs: a cached configuration that isn't fetched
    // in time doesn't get to switch it off.
    configuration.status = AppConfigStatus::Cached;
    const std::shared_ptr<FakeConsent> consent = Script();
    consent->status = Status::Obtained;
    // Before the first start there is no consent made, so the scripted Obtained doesn't count yet.
    EXPECT_FALSE(service.IsConsentGiven());

    Task<> start = service.StartAsync(true);
    // Just short of the five-second limit. No consent may have been made yet, as a fetched
    // configuration could still turn the flow off.
    RunSeconds(4.9);
    EXPECT_FALSE(start.IsDone());
    EXPECT_EQ(factory.made.size(), 0u);
    // One more second takes the wait past the limit, at about 5.9 seconds in all.
    Finish(std::move(start), 1);

    EXPECT_THAT(log.lines, Contains("warning TcfConsentService: Reading app configuration operation time out!"));
    EXPECT_THAT(log.lines, Contains("debug TcfConsentService: Initialization operation completed successfully."));
    EXPECT_EQ(consent->initializations, 1);
    EXPECT_EQ(consent->onboardingDialogs, 1);
    EXPECT_TRUE(service.IsConsentGiven());
    // The fake answers true here, so this shows that the service asks the consent once it has one.
    EXPECT_TRUE(service.IsOptionsDialogRequired());
    Finish(service.OnShowOptionsDialogButtonClicked());
    EXPECT_EQ(consent->optionsDialogs, 1);
}

TEST_F(TcfConsentFlow, AFetchedConfigurationDecidesAndTheCoordinatorsFlagOnlyGovernsTheDialog) {
    configuration.status = AppConfigStatus::Fetched;
    // This script isn't used by the first start, because the switch is off. It stays in the queue
    // for the start with the switch on, which is why one consent is made in all.
    Script();
    Finish(service.StartAsync(true), 1);
    EXPECT_TRUE(factory.made.empty());
    EXPECT_FALSE(service.IsOptionsDialogRequired());
    EXPECT_FALSE(service.IsConsentGiven());
    Task<> options = service.OnShowOptionsDialogButtonClicked();
    // Checked without running a frame: with no consent, the button's task is finished at once and
    // nothing is logged.
    EXPECT_TRUE(options.IsDone());
    EXPECT_TRUE(log.lines.empty());

    SetRemoteSwitch(true);
    // False holds back the dialog but not the initialisation, so the options page has a consent to
    // work on.
    Finish(service.StartAsync(false), 1);
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.made[0]->initializations, 1);
    EXPECT_EQ(factory.made[0]->onboardingDialogs, 0);
}

TEST_F(TcfConsentFlow, AFailedInitialisationIsAWarningWithItsCodeAndShowsNoDialog) {
    configuration.status = AppConfigStatus::Fetched;
    SetRemoteSwitch(true);
    for (const ErrorCode code : {ErrorCode::Native, ErrorCode::DialogNotAvailable, ErrorCode::NotInitialized}) {
        // Each pass must find the warning for its own code, not one left from the pass before.
        log.lines.clear();
        const std::shared_ptr<FakeConsent> consent = Script();
        consent->initialization = Result::Failure(code, "The platform says no.");
        Finish(service.StartAsync(true), 1);
        const std::string name = code == ErrorCode::Native ? "Native" : EnumName(code);
        EXPECT_THAT(log.lines, Contains("warning TcfConsentService: (" + name + ") The platform says no."));
        EXPECT_EQ(consent->onboardingDialogs, 0);
        // The consent object stays, so that the options button still reaches it.
        Finish(service.OnShowOptionsDialogButtonClicked());
        EXPECT_EQ(consent->optionsDialogs, 1);
    }

    // A code cast from a bare number makes the start throw, where the three codes above end in a
    // warning.
    Script()->initialization = Result::Failure(static_cast<ErrorCode>(42), "What is this?");
    EXPECT_THROW(Finish(service.StartAsync(true), 1), ArgumentError);
    // Without a session there is nothing to make a consent on.
    EXPECT_THROW(Finish(service.StartAsync(true), 1), InvalidOperationError);
}

TEST_F(TcfConsentFlow, ADialogThatFindsTheConsentUninitialisedTriesAgainOnANewConsent) {
    configuration.status = AppConfigStatus::Fetched;
    SetRemoteSwitch(true);
    // The first two consents initialise well but refuse the dialog as uninitialised. Each refusal
    // makes the service build the next consent, so one start makes three: two that fail and a
    // third that shows its dialog.
    Script()->dialog = Result::Failure(ErrorCode::NotInitialized, "Consent has not been initialized.");
    Script()->dialog = Result::Failure(ErrorCode::NotInitialized, "Consent has not been initialized.");
    const std::shared_ptr<FakeConsent> third = Script();
    Finish(service.StartAsync(true), 1);
    ASSERT_EQ(factory.made.size(), 3u);
    for (const auto& consent : factory.made)
        EXPECT_EQ(consent->initializations, 1);
    EXPECT_EQ(third->onboardingDialogs, 1);
    EXPECT_EQ(third->disposals, 0);

    // A dialog error other than NotInitialized is logged and not tried again. Three consents were
    // made before and this start adds one, which gives four. A retry would find no script and
    // throw.
    Script()->dialog = Result::Failure(ErrorCode::DialogAlreadyShowing, "Dialog is already showing");
    Finish(service.StartAsync(true), 1);
    EXPECT_THAT(log.lines, Contains("error TcfConsentService: (DialogAlreadyShowing) Dialog is already showing"));
    EXPECT_EQ(factory.made.size(), 4u);
}

// Dispose used to cancel the service for good, so that the flow never ran again after a restart of the framework.
TEST_F(TcfConsentFlow, AStartAfterDisposeRunsTheWholeFlowAgainWhileWhatWasPendingEndsCancelled) {
    SetRemoteSwitch(true);
    // The configuration has no status yet, so the service is still waiting for it when Dispose
    // comes. That is why no script is needed for this start.
    Task<> pending = service.StartAsync(true);
    RunFrames(3);
    service.Dispose();
    // No frame runs between Dispose and this check, so Dispose itself must end the pending task.
    ASSERT_TRUE(pending.IsDone());
    EXPECT_THROW(pending.Result(), CancelledError);

    configuration.status = AppConfigStatus::Fetched;
    const std::shared_ptr<FakeConsent> consent = Script();
    // Together with the Obtained of the earlier test, this shows that both statuses count as
    // consent given.
    consent->status = Status::NotRequired;
    Finish(service.StartAsync(true), 1);
    EXPECT_EQ(consent->initializations, 1);
    EXPECT_EQ(consent->onboardingDialogs, 1);
    EXPECT_TRUE(service.IsConsentGiven());

    service.Dispose();
    // Dispose makes the service forget its consent but doesn't dispose the consent object, as the
    // count of zero shows.
    EXPECT_FALSE(service.IsConsentGiven());
    EXPECT_EQ(consent->disposals, 0);
}

TEST(TcfConsentAdapter, PassesTheConsentsEventsOnWithTheConsentAsSender) {
    FakeConsent consent;
    // The consent lives on the stack, so the pointer gets a deleter that does nothing. The consent
    // is declared first and so outlives the adapter.
    const ConsentAdapter adapter(std::shared_ptr<IConsent>(&consent, [](IConsent*) {}));
    std::vector<std::string> heard;
    const Subscription status = adapter.StatusChanged().Subscribe([&](IConsent& sender, Status value) {
        // The comparison of addresses writes "true" only if the sender is the consent itself.
        heard.push_back(fmt::format("status {} {}", &sender == &consent, EnumName(value)));
    });
    const Subscription showing = adapter.DialogShowing().Subscribe([&](IConsent& sender, bool options) {
        heard.push_back(fmt::format("showing {} {}", &sender == &consent, options));
    });
    const Subscription dismissed = adapter.DialogDismissed().Subscribe([&](IConsent& sender, bool options) {
        heard.push_back(fmt::format("dismissed {} {}", &sender == &consent, options));
    });
    // The events are raised on the consent while the listeners hang on the adapter. In "showing
    // true true" the first word is the check of the sender and the second is the options flag.
    consent.statusChanged.Raise(consent, Status::Obtained);
    consent.dialogShowing.Raise(consent, true);
    consent.dialogDismissed.Raise(consent, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"status true Obtained", "showing true true", "dismissed true false"}));
}

} // namespace
} // namespace Quorvane::Framework
