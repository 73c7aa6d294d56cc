/*
 * Tests the desktop consent platform the way a caller sees it, through class and method names
 * passed as strings. The platform answers listeners on a thread of its own while its dialog lives
 * on the main thread, so the tests run frames until the dialog shows and then wait for the
 * listener to be told. Initialization has to come before the dialog. Choices are kept in a file in
 * the data folder, which outlives each restart of the runtime, and backups carry them to an
 * emptied device.
 */
#include "Engine/Tasks/MainThread.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiSystem.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Consent/ConsentRecord.h"
#include "Platform/Consent/TcStringDecoder.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <thread>

namespace Quorvane::Platform {
namespace {

using testing::Contains;
using Testing::DecodeTcString;
using testing::Not;

constexpr const char* ConsentClass = "com.veltra.halvex.tcfconsent.Consent";
constexpr const char* InspectorClass = "com.veltra.halvex.tcfconsent.Inspector";
// The consent status, given by getStatus and as the first number that a listener hears.
constexpr int Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3;
// The reason of a refusal, the second number of onError. The values overlap with the statuses (2
// is both Required and NotInitialized), so the position tells them apart.
constexpr int NotInitialized = 2, DialogNotAvailable = 3, DialogNotRequired = 4, DialogAlreadyShowing = 5;

/// A listener that writes down what it is told, and on which thread.
class RecordingListener final : public PlatformProxy {
public:
    struct Call {
        std::string method;
        // Only the int arguments, in their order; arguments of other types are left out.
        std::vector<int> numbers;
        std::thread::id thread;
    };

    /// Runs on the platform's thread before the call is written down.
    std::function<void(const std::string& method)> before;

    RecordingListener() : PlatformProxy("com.veltra.halvex.tcfconsent.Listener") {}

    PlatformValue Invoke(const std::string& method, PlatformArguments arguments) override {
        // Called without the lock, so a test may block here while others still read the calls.
        // Until it returns, WaitFor() does not count this call.
        if (before)
            before(method);
        Call call{method, {}, std::this_thread::get_id()};
        for (const PlatformValue& argument : arguments) {
            if (const int* number = std::get_if<int>(&argument))
                call.numbers.push_back(*number);
        }
        const std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
        _changed.notify_all();
        return {};
    }

    /// The bound only keeps a broken platform from hanging the tests.
    bool WaitFor(std::size_t count) {
        // The count is the total since the listener was made, not the number of new calls. The
        // condition is checked before sleeping, so calls that came earlier are not missed.
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _calls.size() >= count; });
    }

    std::vector<Call> Calls() const {
        // Gives a copy, so that the caller can go through it while the platform's thread adds
        // more.
        const std::lock_guard lock(_mutex);
        return _calls;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Call& call : Calls())
            methods.push_back(call.method);
        return methods;
    }
    Call Last() const {
        // One copy serves both the check for emptiness and the last element. With no calls the
        // result has an empty method and no numbers.
        const std::vector<Call> calls = Calls();
        return calls.empty() ? Call{} : calls.back();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Call> _calls;
};

// A base of its own, listed first, so that the folder exists before the engine is built with its
// path and is removed only after the engine has gone.
struct DataFolder {
    Testing::TemporaryFolder data;
};

class DesktopConsentTest : protected DataFolder, public Testing::EngineTest {
protected:
    DesktopConsentTest() : EngineTest(WithData(data.Path())) {}

    // Static because it is called while the bases are still being built.
    static RuntimeOptions WithData(const std::filesystem::path& folder) {
        RuntimeOptions options = DefaultOptions();
        options.dataFolder = folder;
        return options;
    }

    PlatformValue Consent(const std::string& method, std::vector<PlatformValue> arguments = {}) {
        return Get<PlatformClasses>().CallStatic(ConsentClass, method, std::move(arguments));
    }
    int Status() { return Get<PlatformClasses>().CallStatic<int>(ConsentClass, "getStatus"); }
    std::string Inspect(const std::string& method) {
        return Get<PlatformClasses>().CallStatic<std::string>(InspectorClass, method);
    }

    /// The status that the platform answered with.
    int Initialize(bool isChild = false) {
        // A new listener for each call, so the first thing it hears is the answer to this very
        // request.
        const auto listener = std::make_shared<RecordingListener>();
        Consent("initialize", {isChild, listener});
        EXPECT_TRUE(listener->WaitFor(1));
        EXPECT_EQ(listener->Last().method, "onSuccess");
        // Throws if the answer never came, rather than giving a made-up status.
        return listener->Last().numbers.at(0);
    }

    // Does not wait, since some tests expect a refusal and others a dialog; the caller waits for
    // what it expects.
    std::shared_ptr<RecordingListener> ShowDialog(bool isOptionsDialog) {
        auto listener = std::make_shared<RecordingListener>();
        Consent("showDialog", {isOptionsDialog, listener});
        return listener;
    }

    /// Runs frames until the worker's dialog has reached the main thread. The worker may be slow to get there on a
    /// busy machine, so the bound is in real time and only keeps a broken platform from hanging the tests.
    bool DialogShows() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Get<UiSystem>().FindTappable("ConsentAcceptAll")) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            RunFrames();
        }
        return true;
    }

    /// Shows the dialog, presses the button, and gives what the listener heard.
    std::vector<std::string> Choose(bool isOptionsDialog, std::string_view button) {
        const auto listener = ShowDialog(isOptionsDialog);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(DialogShows());
        EXPECT_TRUE(Testing::Tap(button));
        // Two calls: onDialogShowing, then onSuccess once the button is pressed.
        EXPECT_TRUE(listener->WaitFor(2));
        // Accepting and rejecting both end in Obtained: the status says that an answer was given,
        // not which one.
        EXPECT_EQ(listener->Last().numbers, std::vector<int>{Obtained});
        return listener->Methods();
    }

    std::vector<std::string> Texts() { return Get<UiSystem>().VisibleTexts(); }
};

TEST_F(DesktopConsentTest, TheListenerHearsOnThePlatformsOwnThread) {
    EXPECT_EQ(Status(), Unknown);
    const auto listener = std::make_shared<RecordingListener>();
    Consent("initialize", {false, listener});
    // Sent without waiting for the first answer: the platform takes requests in order, so the
    // dialog finds it initialized. The shared listener counts on, to 2 with the dialog showing and
    // to 3 with the choice.
    Consent("showDialog", {false, listener});
    ASSERT_TRUE(listener->WaitFor(2));
    ASSERT_TRUE(DialogShows());
    ASSERT_TRUE(Testing::Tap("Reject all"));
    ASSERT_TRUE(listener->WaitFor(3));

    const std::vector<RecordingListener::Call> calls = listener->Calls();
    EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"onSuccess", "onDialogShowing", "onSuccess"}));
    EXPECT_EQ(calls[0].numbers, std::vector<int>{Required});
    for (const RecordingListener::Call& call : calls) {
        EXPECT_NE(call.thread, std::this_thread::get_id());
        // One thread serves all the answers, and it is not the test's.
        EXPECT_EQ(call.thread, calls[0].thread);
    }
}

TEST_F(DesktopConsentTest, AcceptingAndRejectingKeepTheirPurposes) {
    EXPECT_EQ(Initialize(), Required);
    EXPECT_FALSE(Get<PlatformClasses>().CallStatic<bool>(ConsentClass, "isOptionsDialogRequired"));
    EXPECT_EQ(Inspect("getTcfString"), "");

    const auto listener = ShowDialog(false);
    ASSERT_TRUE(DialogShows());
    EXPECT_THAT(Texts(), Contains("Before you play"));
    EXPECT_THAT(Texts(), Contains("Personalised ads"));
    EXPECT_THAT(Texts(), Not(Contains("Your privacy choices")));
    // Taken from the engine's clock just before the tap, to be compared with the creation time
    // inside the TC string, a second either way allowed.
    const std::int64_t before =
        std::chrono::duration_cast<std::chrono::milliseconds>(Get<Time>().UtcNow().time_since_epoch()).count();
    ASSERT_TRUE(Testing::Tap("ConsentAcceptAll"));
    ASSERT_TRUE(listener->WaitFor(2));
    EXPECT_EQ(listener->Last().numbers, std::vector<int>{Obtained});
    EXPECT_FALSE(Get<UiSystem>().IsModal());

    const std::string accepted = Inspect("getTcfString");
    const Testing::DecodedTcString decoded = DecodeTcString(accepted);
    EXPECT_EQ(decoded.version, 2u);
    // Tells which dialog the choice was made in: 1 for the first one, 2 for the options dialog
    // below.
    EXPECT_EQ(decoded.consentScreen, 1u);
    EXPECT_EQ(decoded.purposesConsent, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(decoded.vendorConsents.empty());
    EXPECT_NEAR(static_cast<double>(Testing::CreatedMilliseconds(accepted)), static_cast<double>(before), 1000);
    EXPECT_EQ(Inspect("getAdditionalConsentsString"), "1:12,35,89");
    EXPECT_EQ(Status(), Obtained);
    // False before the choice and true after it: the options dialog is for changing an answer
    // already given.
    EXPECT_TRUE(Get<PlatformClasses>().CallStatic<bool>(ConsentClass, "isOptionsDialogRequired"));

    const auto options = ShowDialog(true);
    ASSERT_TRUE(DialogShows());
    EXPECT_THAT(Texts(), Contains("Your privacy choices"));
    EXPECT_THAT(Texts(), Contains("Right now you allow all of this."));
    ASSERT_TRUE(Testing::Tap("Reject all"));
    ASSERT_TRUE(options->WaitFor(2));

    const Testing::DecodedTcString rejected = DecodeTcString(Inspect("getTcfString"));
    EXPECT_EQ(rejected.consentScreen, 2u);
    EXPECT_TRUE(rejected.purposesConsent.empty());
    EXPECT_TRUE(rejected.purposesLegitimateInterestTransparency.empty());
    EXPECT_TRUE(rejected.vendorConsents.empty());
    EXPECT_EQ(Inspect("getAdditionalConsentsString"), "");
    // A rejection empties the purposes and vendors but still counts as an answer.
    EXPECT_EQ(Status(), Obtained);
}

TEST_F(DesktopConsentTest, AChildNeverAllowsPersonalisedAds) {
    Initialize();
    Choose(false, "Accept all");
    const std::string adult = Inspect("getTcfString");

    // The adult's choice does not count for a child, who is asked again.
    EXPECT_EQ(Initialize(true), Required);
    EXPECT_EQ(Inspect("getTcfString"), "");
    const auto listener = ShowDialog(false);
    ASSERT_TRUE(DialogShows());
    EXPECT_THAT(Texts(), Contains("No personalised ads for young players"));
    EXPECT_THAT(Texts(), Not(Contains("Personalised ads")));
    ASSERT_TRUE(Testing::Tap("Accept all"));
    ASSERT_TRUE(listener->WaitFor(2));

    // Purposes 3 to 6 are missing from the adult's 1 to 11, although the same button was pressed.
    EXPECT_EQ(DecodeTcString(Inspect("getTcfString")).purposesConsent, (std::set<int>{1, 2, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Inspect("getAdditionalConsentsString"), "");
    const std::string backup = Inspect("exportBackup");
    // These settings leave no stored choice behind. The check after the import depends on that, as
    // it expects an empty string and not the child's own.
    Consent("setDebugSettings", {true, true, true});
    // A well-formed backup that does not suit a child is passed over silently; only a malformed
    // one throws.
    EXPECT_NO_THROW(Get<PlatformClasses>().CallStatic(InspectorClass, "importBackup",
                                                      {ToConsentJson(ConsentRecord{true, false, adult, ""})}));
    EXPECT_EQ(Inspect("getTcfString"), "") << "An adult's backup is not restored for a child.";
    Get<PlatformClasses>().CallStatic(InspectorClass, "importBackup", {backup});
    EXPECT_EQ(DecodeTcString(Inspect("getTcfString")).purposesConsent, (std::set<int>{1, 2, 7, 8, 9, 10, 11}));
}

TEST_F(DesktopConsentTest, AStartAsAChildSetsAnAdultsAcceptanceAsideWithoutErasingIt) {
    Initialize();
    Choose(false, "Accept all");
    const std::string adult = Inspect("getTcfString");

    // A start whose consents could not be loaded initialises as for a child.
    Restart(WithData(data.Path()));
    EXPECT_EQ(Initialize(true), Required);
    EXPECT_EQ(Inspect("getTcfString"), "");
    EXPECT_EQ(Inspect("getAdditionalConsentsString"), "");
    // The backup says that there is no choice, so the adult's record does not slip out through it
    // while the child flag holds.
    EXPECT_EQ(Inspect("exportBackup"), ToConsentJson(std::nullopt));
    EXPECT_FALSE(Get<PlatformClasses>().CallStatic<bool>(ConsentClass, "isOptionsDialogRequired"));

    Restart(WithData(data.Path()));
    // The same folder is used again, so the child's start neither deleted nor overwrote the file.
    EXPECT_EQ(Initialize(), Obtained) << "The device still has the adult's answer.";
    EXPECT_EQ(Inspect("getTcfString"), adult);
}

TEST_F(DesktopConsentTest, ASetAsideAcceptanceGivesWayOnlyToANewerBackup) {
    const struct {
        const char* name;
        std::chrono::seconds after; ///< How long after the acceptance the backup was made.
        // Whether the backup should win over the acceptance that was set aside.
        bool replaces;
    } cases[] = {{"older", std::chrono::seconds(-60), false},
                 {"of the same moment", std::chrono::seconds(0), false},
                 {"newer", std::chrono::seconds(60), true}};
    for (const auto& backup : cases) {
        SCOPED_TRACE(backup.name);
        // Each case needs a device without a choice; in the first pass there is no file, and
        // remove() then does nothing.
        std::filesystem::remove(ConsentFilePath(data.Path()));
        Restart(WithData(data.Path()));
        Initialize();
        Choose(false, "Accept all");
        const std::string adult = Inspect("getTcfString");
        const DateTime accepted{std::chrono::milliseconds(Testing::CreatedMilliseconds(adult))};
        // A rejection, so that its TC string differs from the accepted one and shows which of the
        // two was kept. It is dated from the acceptance itself: 60 s before, the same moment, or
        // 60 s after. On a tie the acceptance stays.
        const ConsentRecord rejected = MakeConsentRecord(false, false, accepted + backup.after, 1);

        // The sync of a second start in the process finds no TC string while the first one's child flag holds.
        Restart(WithData(data.Path()));
        EXPECT_EQ(Initialize(true), Required);
        Get<PlatformClasses>().CallStatic(InspectorClass, "importBackup", {ToConsentJson(rejected)});
        EXPECT_EQ(Initialize(), Obtained);
        const std::string expected = backup.replaces ? rejected.tcString : adult;
        EXPECT_EQ(Inspect("getTcfString"), expected);

        Restart(WithData(data.Path()));
        // Read from the disk and not through the platform, to see what was written down. A missing
        // file becomes an empty record, whose string does not match.
        EXPECT_EQ(ReadConsentFile(ConsentFilePath(data.Path())).value_or(ConsentRecord{}).tcString, expected);
    }
}

TEST_F(DesktopConsentTest, TheStatusFollowsTheChoiceAndTheLocation) {
    EXPECT_EQ(Initialize(), Required);
    Choose(false, "Reject all");
    EXPECT_EQ(Status(), Obtained);

    // Where consent is not required, the status says so even though a choice is stored, and both
    // dialogs are refused.
    Consent("setDebugSettings", {false, false, true});
    EXPECT_EQ(Status(), NotRequired);
    EXPECT_FALSE(Get<PlatformClasses>().CallStatic<bool>(ConsentClass, "isOptionsDialogRequired"));
    for (const bool isOptionsDialog : {false, true}) {
        const auto refused = ShowDialog(isOptionsDialog);
        ASSERT_TRUE(refused->WaitFor(1));
        EXPECT_EQ(refused->Last().method, "onError");
        EXPECT_EQ(refused->Last().numbers, (std::vector<int>{NotRequired, DialogNotRequired}));
    }

    Consent("setDebugSettings", {false, true, false});
    // The rejection made earlier no longer counts, so a dialog can be shown again.
    EXPECT_EQ(Status(), Required);
    Choose(false, "Accept all");
    // The choice made under the debug settings remains when they are cleared.
    Consent("clearDebugSettings");
    EXPECT_EQ(Status(), Obtained);

    const auto initializations = [&] {
        RunFrames();
        return std::ranges::count(Logged(), "Consent platform: Initialized with status 3.");
    };
    // The first Initialize() of this test answered with 2, so only this one logs a status of 3.
    Initialize();
    EXPECT_EQ(initializations(), 1);
    Get<PlatformClasses>().CallStatic("com.veltra.halvex.tcfconsent.Log", "setEnabled", {false});
    // Still answers its listener, which the helper checks; only the log line is left out.
    Initialize();
    EXPECT_EQ(initializations(), 1);
}

TEST_F(DesktopConsentTest, ADialogBeforeInitializationOrOverAnotherIsRefused) {
    const auto early = ShowDialog(false);
    ASSERT_TRUE(early->WaitFor(1));
    // A refused dialog reports only the error, without onDialogShowing before it.
    EXPECT_EQ(early->Methods(), std::vector<std::string>{"onError"});
    EXPECT_EQ(early->Last().numbers, (std::vector<int>{Unknown, NotInitialized}));

    Initialize();
    const auto first = ShowDialog(false);
    // The second request must come while the first dialog is open, so its showing is awaited here.
    ASSERT_TRUE(first->WaitFor(1));
    const auto second = ShowDialog(false);
    ASSERT_TRUE(second->WaitFor(1));
    EXPECT_EQ(second->Last().numbers, (std::vector<int>{Required, DialogAlreadyShowing}));

    ASSERT_TRUE(DialogShows());
    ASSERT_TRUE(Testing::Tap("Accept all"));
    ASSERT_TRUE(first->WaitFor(2));
    EXPECT_EQ(first->Methods(), (std::vector<std::string>{"onDialogShowing", "onSuccess"}));
    // The refused listener hears nothing more when the first dialog is answered.
    EXPECT_EQ(second->Calls().size(), 1u);
}

TEST_F(DesktopConsentTest, TheChoiceOutlivesTheProcessButNotItsFile) {
    Initialize();
    Choose(false, "Accept all");
    const std::string kept = Inspect("getTcfString");

    Restart(WithData(data.Path()));
    EXPECT_EQ(Initialize(), Obtained);
    EXPECT_EQ(Inspect("getTcfString"), kept);

    Restart(WithData(data.Path()));
    // Deleting the file is enough to forget the choice: the next start finds nothing and asks
    // again.
    std::filesystem::remove(ConsentFilePath(data.Path()));
    Restart(WithData(data.Path()));
    EXPECT_EQ(Initialize(), Required);

    Consent("setDebugSettings", {false, true, true});
    Restart(WithData(data.Path()));
    // The file was already gone, so this shows that a start, an initialization and debug settings
    // do not write one without a choice.
    EXPECT_FALSE(std::filesystem::exists(ConsentFilePath(data.Path())));
}

TEST_F(DesktopConsentTest, ABackupRestoresAnEmptiedDevice) {
    Initialize();
    Choose(false, "Accept all");
    const std::string backup = Inspect("exportBackup");
    const std::string tcString = Inspect("getTcfString");
    const std::string additional = Inspect("getAdditionalConsentsString");

    // Nothing at all, an object with fields missing, and a good backup that lacks its last
    // character.
    for (const std::string& malformed :
         {std::string(), std::string("{\"format\":1,\"choice\":\"accepted\"}"), backup.substr(0, backup.size() - 1)}) {
        try {
            Get<PlatformClasses>().CallStatic(InspectorClass, "importBackup", {malformed});
            ADD_FAILURE() << malformed;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Type(), "IllegalArgumentException");
        }
    }
    // A refused import leaves the present choice as it was.
    EXPECT_EQ(Inspect("getTcfString"), tcString);

    Restart(WithData(data.Path()));
    std::filesystem::remove(ConsentFilePath(data.Path()));
    Restart(WithData(data.Path()));
    EXPECT_EQ(Inspect("getTcfString"), "");
    // The import comes before the initialization, which then finds the choice and does not ask
    // again.
    Get<PlatformClasses>().CallStatic(InspectorClass, "importBackup", {backup});
    EXPECT_EQ(Initialize(), Obtained);
    EXPECT_EQ(Inspect("getTcfString"), tcString);
    EXPECT_EQ(Inspect("getAdditionalConsentsString"), additional);
    // Exporting gives back the imported text exactly, so a backup can be restored and made again
    // without drifting.
    EXPECT_EQ(Inspect("exportBackup"), backup);

    Restart(WithData(data.Path()));
    EXPECT_EQ(Inspect("getTcfString"), tcString) << "The restored choice was written down.";
}

TEST_F(DesktopConsentTest, AShutdownWhileTheDialogIsOpenAnswersAndEnds) {
    Initialize();
    const auto listener = ShowDialog(false);
    ASSERT_TRUE(DialogShows());
    Restart(WithData(data.Path()));

    // No wait is needed: the open dialog has been answered with an error by the time the restart
    // returns.
    EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"onDialogShowing", "onError"}));
    EXPECT_EQ(listener->Last().numbers, (std::vector<int>{Required, DialogNotAvailable}));
    // A dialog cut short stores no choice.
    EXPECT_EQ(Inspect("getTcfString"), "");
}

TEST_F(DesktopConsentTest, AShutdownWhileTheListenerWaitsForTheMainThreadEnds) {
    Initialize();
    const auto listener = std::make_shared<RecordingListener>();
    std::promise<void> entered;
    // The main thread's handle is copied in here, so the callback need not ask the runtime for it
    // on the platform's thread during the shutdown.
    listener->before = [&entered, mainThread = Get<MainThread>()](const std::string& method) {
        // The listener is called again with onError, and setting the promise a second time would
        // throw.
        if (method != "onDialogShowing")
            return;
        entered.set_value();
        // Send() waits for the main thread, which runs no frames from here on. The shutdown has to
        // release it with false, or the two threads would wait for each other.
        EXPECT_FALSE(mainThread.Send([] {}));
    };
    Consent("showDialog", {false, listener});
    // Makes sure that the platform's thread is inside the callback before the restart begins.
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    Restart(WithData(data.Path()));

    EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"onDialogShowing", "onError"}));
    EXPECT_EQ(listener->Last().numbers.at(1), DialogNotAvailable);
}

} // namespace
} // namespace Quorvane::Platform
