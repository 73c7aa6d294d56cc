// The backend's side of the TCF consent: the dialog rule, the backup both ways, the creation time of a TC string and
// the dialog's analytics.
#include "HalvexClient/Analytics/Analytics.h"
#include "TcfConsent/TcfConsentTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {
namespace {

using testing::IsEmpty;

// Tests ConsentsHelper directly where it can, and through a consent where the two must work
// together. The helper takes the fixture's session and the fake platform's classes, so device data
// is set on platform and backend data through the Tcf functions.
class TcfBackup : public Testing::TcfConsentTest {
protected:
    // Replaces the helper of an earlier call. The new one is built before the old one is
    // destroyed, so for a moment both exist.
    ConsentsHelper& MakeHelper() {
        helper = std::make_unique<ConsentsHelper>(session, classes);
        return *helper;
    }

    // Holds every request to this path since the start, including the one that AnswerTcf makes.
    // Tests count from a mark or include it in their number.
    std::vector<LocalBackend::ReceivedRequest> Uploads() const { return backend.Received("player/consents/tcf"); }

    std::unique_ptr<ConsentsHelper> helper;
};

TEST_F(TcfBackup, ATcStringsCreationTimeIsReadFromItsSecondToSeventhCharacter) {
    using std::chrono::milliseconds;
    // The six characters are base-64 digits of a count of tenths of a second. "PXxRfA" has the
    // digits 15, 23, 49, 17, 31 and 0, which give 16504920000 and so 1650492000000 milliseconds.
    // Fewer than seven characters give 0, later ones are ignored, and a character outside the
    // alphabet counts as -1, hence -100 in the last row.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"", 0},
        {"CPXxRf", 0},
        {"CPXxRfA", 1650492000000},
        {"CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA", 1650492000000},
        {"BAAAAAB", 100},
        {"C______", (std::int64_t{1} << 36) * 100 - 100},
        {"CAAAAA*", -100},
    };
    for (const auto& [text, unixMilliseconds] : cases)
        EXPECT_EQ(ConsentsHelper::DecodeBase64Time(text), DateTime(milliseconds(unixMilliseconds))) << text;
}

TEST_F(TcfBackup, TheDialogIsDueWhenThePlatformOrTheBackendAsksUnlessEitherSaysNo) {
    struct Case {
        std::optional<Answer> answer; // None: the backend has no "tcf".
        Properties switches;
        Status platform;
        bool isDebug;
        bool required;
    };
    // A disabled prompt beats everything, a forced one included. Otherwise the dialog is due if
    // the platform requires it, the prompt is forced or the user has not answered. With debug
    // settings a missing answer does not count, but the status Unknown does. Switches are true
    // only for the word "true", in any case and with spaces around it, so "1" and "yes" do
    // nothing.
    const std::vector<Case> cases = {
        {std::nullopt, {}, Status::Unknown, false, false},
        {std::nullopt, {}, Status::Required, false, true},
        {Answer::NotAnswered, {}, Status::Obtained, false, true},
        {Answer::NotAnswered, {}, Status::NotRequired, true, false},
        {Answer::Yes, {}, Status::Obtained, false, false},
        {Answer::Yes, {}, Status::Unknown, true, true},
        {Answer::Obsolete, {}, Status::Obtained, false, false},
        {Answer::Yes, {{"prompt-forced", "true"}}, Status::Obtained, false, true},
        {Answer::No, {{"prompt-forced", " True\t"}}, Status::Obtained, false, true},
        {Answer::Yes, {{"prompt-forced", "1"}}, Status::Obtained, false, false},
        {Answer::NotAnswered, {{"prompt-disabled", "True"}}, Status::Required, false, false},
        {Answer::NotAnswered, {{"prompt-disabled", "True"}}, Status::Required, true, false},
        {Answer::NotAnswered, {{"prompt-disabled", "yes"}}, Status::Required, false, true},
        {Answer::Yes, {{"prompt-disabled", "TRUE"}, {"prompt-forced", "true"}}, Status::Obtained, false, false},
    };
    for (const Case& row : cases) {
        ServeConsents(row.answer.has_value());
        if (row.answer)
            TamperTcf(*row.answer, row.switches);
        // The rule is a static function that reads the consents loaded last, so each row must be
        // fetched before it is asked.
        FetchConsents();
        // Leaves no fault behind that could change the answer of the next row.
        backend.ClearFaults();
        SCOPED_TRACE(testing::Message() << (row.answer ? EnumName(*row.answer) : "no tcf") << " "
                                        << EnumName(row.platform) << (row.isDebug ? " debug" : ""));
        EXPECT_EQ(ConsentsHelper::IsDialogRequired(row.platform, row.isDebug), row.required);
    }
}

TEST_F(TcfBackup, TheConsentAsksThePlatformForTheRuleAndTheBackendsSwitchesWin) {
    TamperTcf(Answer::NotAnswered, {{"prompt-disabled", "True"}});
    MakeConsent();
    Initialize();
    // The platform and the missing answer both ask for the dialog here, so only the switch can
    // keep it away.
    platform.SetStatus(2);
    EXPECT_FALSE(consent->IsDialogRequired());
    // A dialog that is not due ends the request as a success.
    EXPECT_TRUE(Finish(consent->ShowDialogIfRequiredAsync({}), 0));
    EXPECT_EQ(platform.CountOf("showDialog"), 0);

    // The same entry with a word that does not count as true, so the dialog is due again once the
    // consents are fetched.
    TamperTcf(Answer::NotAnswered, {{"prompt-disabled", "yes"}});
    FetchConsents();
    EXPECT_TRUE(consent->IsDialogRequired());
}

TEST_F(TcfBackup, TheNewerSideWins) {
    // The two times are 10000 tenths of a second apart, that is 1000 seconds.
    const std::string older = TcString(16504920000);
    const std::string newer = TcString(16504930000);
    // An empty uploaded or imported means that the sync must make no such request at all.
    struct Case {
        std::string name;
        Properties backend;
        std::string deviceString;
        std::string deviceAdditional;
        std::optional<Properties> uploaded;
        std::optional<std::string> imported;
    };
    // A newer device is uploaded, a newer backend restored. With equal times the additional
    // consents decide: "1~3" against "1~" uploads. An entry missing in the backend is not the same
    // as an empty text on the device, so the row without additional consents on either side
    // uploads too. A newer backend with an empty backup restores nothing, and a backup is passed
    // on with its spaces.
    const std::vector<Case> cases = {
        {"the backend has nothing", {}, older, "", Properties{{"tcdata", "{\"device\":1}"}, {"tcstring", older}}, {}},
        {"the device is newer",
         {{"tcstring", older}, {"addtlconsents", "1~"}},
         newer,
         "1~2",
         Properties{{"tcdata", "{\"device\":1}"}, {"tcstring", newer}, {"addtlconsents", "1~2"}},
         {}},
        {"both are the same", {{"tcstring", older}, {"addtlconsents", "1~"}}, older, "1~", {}, {}},
        {"other additional consents",
         {{"tcstring", older}, {"addtlconsents", "1~"}},
         older,
         "1~3",
         Properties{{"tcdata", "{\"device\":1}"}, {"tcstring", older}, {"addtlconsents", "1~3"}},
         {}},
        {"no additional consents on either side",
         {{"tcstring", older}},
         older,
         "",
         Properties{{"tcdata", "{\"device\":1}"}, {"tcstring", older}},
         {}},
        {"the backend is newer",
         {{"tcstring", newer}, {"tcdata", " {\"backend\": 2} "}},
         older,
         "",
         {},
         " {\"backend\": 2} "},
        {"the backend is newer without a backup", {{"tcstring", newer}, {"tcdata", ""}}, older, "", {}, {}},
        {"nothing anywhere", {}, "", "", {}, {}},
    };
    platform.SetBackup(R"({"device":1})");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        AnswerTcf(Answer::Yes, row.backend);
        platform.SetTcfString(row.deviceString);
        platform.SetAdditionalConsents(row.deviceAdditional);
        // Counted after AnswerTcf, whose own request goes to the same path and must not be taken
        // for a backup.
        const std::size_t uploads = Uploads().size();
        const std::size_t imports = platform.ImportedBackups().size();

        // A new helper for each row; it has to be initialised before it can sync.
        MakeHelper();
        Finish(helper->InitializeAsync({}));
        Finish(helper->SyncTcfDataAsync({}));

        const std::vector<LocalBackend::ReceivedRequest> sent = Uploads();
        ASSERT_EQ(sent.size(), uploads + (row.uploaded ? 1 : 0));
        if (row.uploaded) {
            const Json body = ParseJson(sent.back().body);
            EXPECT_EQ(body.at("answer"), "yes");
            EXPECT_EQ(body.at("properties").get<Properties>(), *row.uploaded);
        }
        const std::vector<std::string> imported = platform.ImportedBackups();
        ASSERT_EQ(imported.size(), imports + (row.imported ? 1 : 0));
        if (row.imported)
            EXPECT_EQ(imported.back(), *row.imported);
    }
    EXPECT_EQ(TimesLogged("Synchronization of TCF consents data skipped because there is no TCF data on the device."),
              1);
    EXPECT_EQ(TimesLogged("skipped because both the TCF string and non-TCF consents are the same"), 1);
    // The four rows with an expected upload. The newer backend without a backup adds nothing to
    // the count of restores below.
    EXPECT_EQ(TimesLogged("Successfully uploaded TCF consents backup to Halvex backend."), 4);
    EXPECT_EQ(TimesLogged("Synchronizing TCF consents data and restoring backup from Halvex consents data."), 1);
}

TEST_F(TcfBackup, ABackupThatThePlatformRefusesIsLoggedAndTheSyncEnds) {
    // The backend's string is the newer one, so the sync does try to restore and meets the
    // refusal.
    AnswerTcf(Answer::Yes,
              {{"tcstring", TcString(16504930000)}, {"tcdata", Testing::FakeConsentPlatform::RefusedBackup}});
    platform.SetTcfString(TcString(16504920000));
    MakeHelper();
    Finish(helper->InitializeAsync({}));
    Finish(helper->SyncTcfDataAsync({}));
    EXPECT_EQ(TimesLogged("Failed to restore the TCF consents backup from Halvex consents data."), 1);
    EXPECT_TRUE(platform.ImportedBackups().empty());
}

TEST_F(TcfBackup, WithoutConsentsOrWithoutTcfNothingIsSynchronised) {
    MakeHelper();
    // Until consents are loaded, the user is treated as a child.
    EXPECT_TRUE(ConsentsHelper::IsChild()) << "nothing is loaded";
    backend.AddFault("player/consents", {.status = 500});
    // The server's error ends up in the log and does not come out of the task.
    Finish(helper->InitializeAsync({}));
    EXPECT_TRUE(WasLogged("[HalvexConsentSDK]: Failed to initialize Halvex consents helper: "));
    platform.SetTcfString(TcString(16504920000));
    // After a failed initialisation the helper treats itself as disposed, so the sync stops
    // although the device has data.
    Finish(helper->SyncTcfDataAsync({}));
    EXPECT_TRUE(WasLogged("Failed to synchronize TCF consents data with Halvex consents data because class has "
                          "already been disposed."));

    backend.ClearFaults();
    ServeConsents(false);
    MakeHelper();
    Finish(helper->InitializeAsync({}));
    EXPECT_TRUE(WasLogged("Successfully initialized Halvex consents helper."));
    // Marks the end of the log, so that the check below sees just what the sync writes: its
    // opening line and nothing after it.
    const std::size_t lines = Logged().size();
    Finish(helper->SyncTcfDataAsync({}));
    EXPECT_THAT(std::vector(Logged().begin() + static_cast<std::ptrdiff_t>(lines), Logged().end()),
                testing::ElementsAre("[HalvexConsentSDK]: Synchronizing TCF consents data with Halvex consents data."));
    Finish(helper->UploadBackup({}));
    EXPECT_TRUE(WasLogged("Failed to upload TCF consents backup to Halvex backend because no TCF consent was found in "
                          "Halvex consents."));
    EXPECT_THAT(Uploads(), IsEmpty());

    // The number of fetches before another helper is made, which must not add one.
    const int fetches = static_cast<int>(backend.Received("player/consents").size());
    MakeHelper();
    Finish(helper->InitializeAsync({}));
    EXPECT_EQ(backend.Received("player/consents").size(), fetches) << "the library has the consents already";
}

TEST_F(TcfBackup, AFailedUploadIsLoggedAndACancelledOneEndsCancelled) {
    AnswerTcf(Answer::No, {});
    platform.SetTcfString(TcString(16504920000));
    MakeHelper();
    Finish(helper->InitializeAsync({}));
    // Fails the next upload only; the fault is used up after that.
    backend.AddFault("player/consents/tcf", {.status = 400, .times = 1});
    Finish(helper->UploadBackup({}));
    EXPECT_TRUE(WasLogged("Failed to upload TCF consents backup to Halvex backend: "));

    // The backend receives the request but never answers, so the upload stays open until it is
    // cancelled.
    backend.AddFault("player/consents/tcf", {.silent = true});
    CancellationSource caller;
    Task<> upload = helper->UploadBackup(caller.Token());
    // AnswerTcf's request, the failed upload and this one make three.
    ASSERT_TRUE(RunUntil([&] { return Uploads().size() == 3; }));
    caller.Cancel();
    ASSERT_TRUE(upload.IsDone());
    EXPECT_THROW(upload.Result(), CancelledError);
    // The device has a TC string and the backend has none, so the sync uploads and hangs in the
    // same way.
    Task<> disposed = helper->SyncTcfDataAsync({});
    ASSERT_TRUE(RunUntil([&] { return Uploads().size() == 4; }));
    // Disposing cancels the running sync within this call, as no frame runs before the check.
    helper->Dispose();
    ASSERT_TRUE(disposed.IsDone());
    EXPECT_THROW(disposed.Result(), CancelledError);
    backend.ClearFaults();
    // With the faults gone, a retry of either cancelled upload would succeed in this second and be
    // logged.
    RunSeconds(1);
    EXPECT_EQ(TimesLogged("Successfully uploaded TCF consents backup"), 0);
}

TEST_F(TcfBackup, TheDialogsAnalyticsTellWhenThereIsNoTcfConsent) {
    const Analytics analytics(session);
    ServeConsents(false);
    FetchConsents();
    // This call gives the check event with its status and switches, the next one the closed event,
    // which tells just the kind of dialog.
    ConsentsHelper::RecordDialogAnalytics(false, true, true, Status::NotRequired);
    ConsentsHelper::RecordDialogAnalytics(false, false, false, Status::Required);
    ASSERT_TRUE(RunUntil([&] { return backend.AnalyticsEvents().size() >= 2; }, 600));
    const std::vector<LocalBackend::AnalyticsEvent> sent = backend.AnalyticsEvents();
    EXPECT_EQ(sent[0].name, "sdk_tcf_check_show_consent");
    // Without a TCF entry the answer is "unknown", the version is empty and both switches count as
    // off, but the event is sent all the same.
    EXPECT_EQ(ParseJson(sent[0].parameters), Json({{"consent_answer", "unknown"},
                                                   {"popup_version", ""},
                                                   {"cmp_status", "notrequired"},
                                                   {"consent_shown", true},
                                                   {"prompt_disabled", false},
                                                   {"prompt_forced", false},
                                                   {"is_options_dialog", false}}));
    EXPECT_EQ(sent[1].name, "sdk_tcf_consent_closed");
    EXPECT_EQ(ParseJson(sent[1].parameters), Json({{"is_options_dialog", false}}));
}

} // namespace
} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
