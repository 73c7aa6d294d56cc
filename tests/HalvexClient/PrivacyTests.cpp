// The library's erasure, its dialog, the privacy page and tracking authorization, against the local backend.
#include "Engine/Application/Application.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Text/Dates.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Privacy/ErasureDialog.h"
#include "HalvexClient/Privacy/PrivacyWeb.h"
#include "HalvexClient/Privacy/TosDialog.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"
#include "HalvexClient/Session/Session.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using namespace Framework::SessionExtensions;
using Framework::OrbinHalvex::AsTask;
using Framework::OrbinHalvex::HalvexException;
using testing::HasSubstr;
using enum Erasure::ErasureState;

// In seconds, 604800 of them, the unit in which `Erasure` holds its times.
constexpr std::int64_t Week = 7 * 24 * 60 * 60;

// The helpers turn the callback interface of `Eraser` into plain calls, so that a test reads as a
// sequence of requests and their answers.
class ClientPrivacy : public Testing::BackendTest {
protected:
    // `AsTask` hands the lambda the success and failure callbacks as one pack, which goes on to
    // the call unchanged. `Finish` waits for the task and gives its value, or throws the failure
    // as a `HalvexException`.
    Erasure Request(Eraser& eraser) {
        return Finish(AsTask<Erasure>([&](auto... calls) { eraser.RequestErasure(calls...); }));
    }
    Erasure Read(Eraser& eraser) {
        return Finish(AsTask<Erasure>([&](auto... calls) { eraser.GetErasureState(calls...); }));
    }
    bool Cancel(Eraser& eraser) {
        return Finish(AsTask<bool>([&](auto... calls) { eraser.CancelErasure(calls...); }));
    }

    /// The code and message of a failed read, or "ok" and the record.
    std::string ReadOutcome(Eraser& eraser) {
        // Only failures that carry an `Eraser::ErrorCode` become text. Exceptions of other types,
        // such as `ArgumentError`, pass through and fail the test.
        try {
            return "ok " + Read(eraser).ToString();
        } catch (const HalvexException<Eraser::ErrorCode>& error) {
            return EnumName(error.ErrorCode()) + " " + error.what();
        }
    }
};

TEST_F(ClientPrivacy, AnErasureIsScheduledReadAndCancelled) {
    const auto session = LoggedInSession();
    Eraser eraser(session);
    EXPECT_EQ(Read(eraser).state, StateNotScheduled);

    const Erasure scheduled = Request(eraser);
    EXPECT_EQ(scheduled.state, StateScheduled);
    EXPECT_EQ(scheduled.scheduledErasure, scheduled.created + Week);
    // A second request does not push the date back: it answers with the erasure already scheduled.
    const Erasure again = Request(eraser);
    EXPECT_EQ(again.scheduledErasure, scheduled.scheduledErasure);
    EXPECT_EQ(Read(eraser).ToString(), scheduled.ToString());

    EXPECT_TRUE(Cancel(eraser));
    EXPECT_EQ(Read(eraser).state, StateNotScheduled);
    // With nothing left to cancel, the call is a failure and not a quiet success.
    EXPECT_THROW(Cancel(eraser), HalvexException<Eraser::ErrorCode>);
}

TEST_F(ClientPrivacy, AnswersOfEveryKindMapToTheirCodes) {
    struct Case {
        int status;
        const char* body;
        const char* outcome;
    };
    // The backend sends milliseconds and the record holds seconds, cut towards zero: 1999 becomes
    // 1, and -1500 becomes -1, where rounding down would give -2. An unknown state reads as not
    // scheduled, while a missing field or a state that is no string is a parse error. A 404 is an
    // ordinary answer, "not scheduled", and for a 500 the body becomes the message.
    const Case cases[] = {
        {200, R"({"state": "IN_PROGRESS", "created": 1999, "lastModified": 2000, "scheduledErasure": -1500})",
         "ok State: StateInProgress, Created: 1, LastModified: 2, ScheduledErasure: -1"},
        {200, R"({"state": "LATER", "created": 0, "lastModified": 0, "scheduledErasure": 0})",
         "ok State: StateNotScheduled, Created: 0, LastModified: 0, ScheduledErasure: 0"},
        {200, R"({"state": "SUCCEEDED", "created": 0, "lastModified": 0})", "OtherError Parse error"},
        {200, R"({"state": 1, "created": 0, "lastModified": 0, "scheduledErasure": 0})", "OtherError Parse error"},
        {200, "<html>", "OtherError Parse error"},
        {404, "{}", "ok State: StateNotScheduled, Created: 0, LastModified: 0, ScheduledErasure: 0"},
        {500, "down for now", "OtherError down for now"},
    };
    const auto session = LoggedInSession();
    Eraser eraser(session);
    for (const Case& test : cases) {
        // Each fault is used up by the one read that follows, so no case sees the answer of the
        // case before.
        backend.AddFault("erasure", {.status = test.status, .body = test.body, .times = 1});
        EXPECT_EQ(ReadOutcome(eraser), test.outcome) << test.body;
    }

    // A request reports a bad payload with more detail than a read, whose message in the table is
    // just "Parse error".
    backend.AddFault("erasure", {.status = 200, .body = "{}", .times = 1});
    try {
        Request(eraser);
        ADD_FAILURE();
    } catch (const HalvexException<Eraser::ErrorCode>& error) {
        EXPECT_STREQ(error.what(), "Parse error: Malformed payload");
    }
    // Only the start of the outcome is compared, since the rest is the text of the network
    // failure. The backend is brought up again before the session is disposed, so that the next
    // failure can come from the disposal alone.
    backend.TakeDown();
    EXPECT_THAT(ReadOutcome(eraser), testing::StartsWith("NetworkError"));
    backend.BringUp();
    session->Dispose();
    EXPECT_EQ(ReadOutcome(eraser), "OtherError Session was disposed");
    eraser.Dispose();
    // Misuse is thrown out of the call itself and does not go to the failure callback. The last
    // check needs a fresh session and eraser, as the ones above are disposed by now.
    EXPECT_THROW(eraser.GetErasureState([](const Erasure&) {}, [](auto, const auto&) {}), DisposedError);
    EXPECT_THROW(Eraser(LoggedInSession()).CancelErasure({}, [](auto, const auto&) {}), ArgumentError);
}

TEST_F(ClientPrivacy, TheErasureDialogShowsTheDayAndItsButtonCancelsTheErasure) {
    const auto session = LoggedInSession();
    ErasureDialog dialog(session, "en_US");
    // Each call starts a new task: the first has to fail as nothing is scheduled, and the second
    // succeeds on the same dialog once an erasure exists.
    const auto initialize = [&] { return AsTask<bool>([&](auto... calls) { dialog.Initialize(calls...); }); };
    try {
        Finish(initialize());
        ADD_FAILURE();
    } catch (const HalvexException<ErasureDialog::ErrorCode>& error) {
        EXPECT_EQ(error.ErrorCode(), ErasureDialog::ErrorCode::NotScheduledError);
    }

    Eraser eraser(session);
    const Erasure scheduled = Request(eraser);
    bool dismissed = false;
    // Without a successful `Initialize` no dialog opens, yet the caller still gets its dismissal,
    // in a later frame and not inside `Show`.
    dialog.Show([&] { dismissed = true; });
    EXPECT_FALSE(Get<UiSystem>().IsModal());
    RunFrames();
    EXPECT_TRUE(dismissed);

    EXPECT_TRUE(Finish(initialize()));
    // Reset, because the dismissal of the unopened dialog has set it already and the wait below
    // would end at once.
    dismissed = false;
    dialog.Show([&] { dismissed = true; });
    // Built with the same format, culture and time zone as the dialog's text. The day is looked
    // for as a part, since it stands inside a sentence.
    const std::string day = FormatDate(FromUnixSeconds(static_cast<double>(scheduled.scheduledErasure)), "g",
                                       Culture::Current(), TimeZone::Local);
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), testing::Contains(HasSubstr(day)));
    ASSERT_TRUE(Testing::Tap("Cancel erasure"));
    // The cancellation has to travel to the backend first, so the test waits for the dismissal and
    // not for a fixed number of frames.
    ASSERT_TRUE(RunUntil([&] { return dismissed; }));
    EXPECT_EQ(Read(eraser).state, StateNotScheduled);
    EXPECT_FALSE(dialog.GetErasureCompleted());

    dialog.Dispose();
    EXPECT_THROW(dialog.Show([] {}), DisposedError);
}

TEST_F(ClientPrivacy, TheErasureDialogTellsAFailedReadFromAnErasedPlayerAndNotesAnErasurePastCancelling) {
    const auto session = LoggedInSession();
    // Gives the code with which a new dialog fails to initialize under `fault`. The faults are
    // cleared on both ways out, because one without `times` would stay and spoil the next case.
    const auto code = [&](const LocalBackend::Fault& fault) {
        ErasureDialog dialog(session, "en_US");
        backend.AddFault("erasure", fault);
        try {
            Finish(AsTask<bool>([&](auto... calls) { dialog.Initialize(calls...); }));
        } catch (const HalvexException<ErasureDialog::ErrorCode>& error) {
            backend.ClearFaults();
            return error.ErrorCode();
        }
        backend.ClearFaults();
        // Reached only if `Initialize` succeeded, which none of the cases below expects.
        return static_cast<ErasureDialog::ErrorCode>(-1);
    };
    using enum ErasureDialog::ErrorCode;
    EXPECT_EQ(code({.status = 500, .body = "down"}), OtherError);
    // An answer that breaks off counts as a network failure, not as `OtherError`.
    EXPECT_EQ(code({.cutAfter = 1}), NetworkError);
    // Here the read itself succeeds. It is the state in the answer that the dialog turns into a
    // failure of its own.
    EXPECT_EQ(code({.status = 200,
                    .body = R"({"state": "SUCCEEDED", "created": 0, "lastModified": 0, )"
                            R"("scheduledErasure": 0})"}),
              AlreadyErasedError);
    EXPECT_TRUE(WasLogged("failed to get erasure state"));

    Eraser eraser(session);
    Request(eraser);
    ErasureDialog dialog(session, "en_US");
    ASSERT_TRUE(Finish(AsTask<bool>([&](auto... calls) { dialog.Initialize(calls...); })));
    bool dismissed = false;
    dialog.Show([&] { dismissed = true; });
    RunFrames();
    // Added only after `Initialize` has read the state, so that it meets the cancellation. The
    // refusal closes the dialog all the same, and `GetErasureCompleted` then tells the caller that
    // the erasure can no longer be stopped, unlike in the test above, where cancelling worked.
    backend.AddFault("erasure", {.status = 409, .body = "Erasure can not be cancelled any more"});
    ASSERT_TRUE(Testing::Tap("Cancel erasure"));
    ASSERT_TRUE(RunUntil([&] { return dismissed; }));
    EXPECT_TRUE(dialog.GetErasureCompleted());
    EXPECT_TRUE(WasLogged("Failed to cancel erasure"));
}

TEST_F(ClientPrivacy, TheTermsAreAcceptedOrOpenedAndNeedEveryTextOfTheirConsent) {
    using enum TosDialog::TosState;
    const auto session = LoggedInSession();
    // Takes the dialog as an argument because four dialogs go through it in turn.
    const auto initialize = [&](TosDialog& dialog) {
        return AsTask<TosDialog::TosState>([&](auto... calls) { dialog.Initialize(calls...); });
    };
    // Rewrites the backend's answer on its way to the client: the "tos" consent loses its
    // "button-accept" section, and everything else stays as it was. Without that one text the
    // dialog has to refuse the whole consent.
    const auto withoutAccept = [](std::string& body) {
        Json answer = ParseJson(body);
        for (Json& consent : answer["consents"]) {
            if (consent["id"] != "tos")
                continue;
            Json kept = Json::array();
            for (const Json& section : consent["sections"]) {
                if (section["id"] != "button-accept")
                    kept.push_back(section);
            }
            consent["sections"] = kept;
        }
        body = answer.dump();
    };
    // For one answer only, so the dialogs created further down get the complete consent.
    backend.AddFault("player/consents", {.tamper = withoutAccept, .times = 1});
    TosDialog incomplete(session, "en");
    try {
        Finish(initialize(incomplete));
        ADD_FAILURE();
    } catch (const HalvexException<TosDialog::ErrorCode>& error) {
        EXPECT_STREQ(error.what(), "Missing or invalid tos consent!");
    }
    EXPECT_EQ(incomplete.GetTosState(), TosStateUnknown);
    std::optional<TosDialog::TosState> unshown;
    // The failed dialog still answers `Show`, a frame later, with the unknown state, so a caller
    // waiting for the dismissal is not left hanging.
    incomplete.Show([&](TosDialog::TosState state) { unshown = state; });
    EXPECT_FALSE(unshown) << "Never inside the call.";
    RunFrames();
    EXPECT_EQ(unshown, TosStateUnknown);
    EXPECT_TRUE(WasLogged("Attempt to show without prior init"));

    std::vector<std::string> opened;
    // `opened` is declared first and so outlives the subscription whose handler writes to it.
    const Subscription watching =
        Get<Quorvane::Application>().UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    std::vector<TosDialog::TosState> dismissals;
    // The order matters. Opening the terms accepts nothing, so the second dialog still starts as
    // not accepted. With "Accept" first, the second `Initialize` would give `TosStateAccepted` and
    // the check would fail.
    for (const char* button : {"Terms of service", "Accept"}) {
        TosDialog dialog(session, "en");
        EXPECT_EQ(Finish(initialize(dialog)), TosStateNotAccepted);
        // The count expected once this dialog is dismissed: 1 in the first round and 2 in the
        // second.
        const std::size_t dismissed = dismissals.size() + 1;
        dialog.Show([&](TosDialog::TosState state) { dismissals.push_back(state); });
        ASSERT_TRUE(Testing::Tap(button));
        ASSERT_TRUE(RunUntil([&] { return dismissals.size() == dismissed; }));
    }
    EXPECT_THAT(dismissals, testing::ElementsAre(TosStateNotAccepted, TosStateAccepted));
    EXPECT_THAT(opened, testing::ElementsAre(backend.Url() + "/terms/index.html"));
    // One request for two dialogs: opening the terms sends no acceptance.
    EXPECT_THAT(backend.Received("player/consents/tos"), testing::SizeIs(1));

    // A new dialog on the same session sees the acceptance that the dialog before it sent.
    TosDialog accepted(session, "en");
    EXPECT_EQ(Finish(initialize(accepted)), TosStateAccepted);
    EXPECT_EQ(Finish(initialize(accepted)), TosStateAccepted) << "Once initialized, it answers with its state.";
}

TEST_F(ClientPrivacy, TheErasureTextsFollowTheLocaleDownToItsLanguage) {
    // It has a bare language and a language with a region, but no plain "pt", which the third case
    // below relies on.
    const std::string resource = R"({"de": {"title": "Am {0}", "body": "B", "buttonCancel": "Abbrechen"},
                                     "pt-BR": {"title": "Em {0}", "body": "C", "buttonCancel": "Cancelar"}})";
    struct Case {
        const char* locale;
        const char* key;
        const char* button;
    };
    // The key tells which entry was chosen, and an empty one means the built-in English texts.
    // "de_AT" has no entry of its own and falls back to "de". "pt_BR" matches "pt-BR" despite the
    // underscore. "pt-PT" finds neither itself nor "pt", and does not borrow the texts of another
    // region.
    const Case cases[] = {{"de_AT", "de", "Abbrechen"},
                          {"pt_BR", "pt-BR", "Cancelar"},
                          {"pt-PT", "", "Cancel Erasure"},
                          {"fr", "", "Cancel Erasure"},
                          {"", "", "Cancel Erasure"}};
    for (const Case& test : cases) {
        const auto [key, texts] = ChooseErasureTexts(resource, test.locale);
        EXPECT_EQ(key, test.key) << test.locale;
        EXPECT_EQ(texts.buttonCancel, test.button) << test.locale;
    }
    // With no resource at all even a known language gets the built-in texts.
    EXPECT_EQ(ChooseErasureTexts(std::nullopt, "de").second.title,
              "Your purchases, game progress, and personal data will be erased on {0}");
}

TEST_F(ClientPrivacy, ThePrivacyPageIsOpenedWithAnEscapedQueryThatNoLogHolds) {
    const auto session = LoggedInSession();
    std::vector<std::string> opened;
    const Subscription watching =
        Get<Quorvane::Application>().UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    // The value holds the characters that separate parts of a query. Unescaped, "a&b=c d" would
    // end at the "&" and start a second parameter named "b".
    PrivacyWeb::Open(*session, "de_DE", {{"from", "a&b=c d"}});
    ASSERT_EQ(opened.size(), 1u);
    const std::string expected = backend.Url() +
                                 "/privacyweb/index.html?token=" + EscapeUrlPart(session->AccessTokenString()) +
                                 "&appId=" + backend.ClientId() + "&locale=de_DE&from=a%26b%3Dc%20d";
    EXPECT_EQ(opened[0], expected);

    // The address is really fetched, which shows that the token survives the escaping: the page
    // names the player, and without a token the backend answers 401.
    const HttpResponse page = HttpClient::SendBlocking({.url = opened[0]});
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, HasSubstr(*session->GetAccountId()));
    EXPECT_EQ(HttpClient::SendBlocking({.url = backend.Url() + "/privacyweb/index.html"}).status, 401);

    // The third argument takes the place of the backend's own address. A position of 0 means that
    // the result starts with it.
    EXPECT_EQ(PrivacyWeb::Address(*session, "x", "https://example.org", {}).find("https://example.org/privacyweb/"),
              0u);
    // A session that has not registered has no token, and the parameter is then left out
    // altogether, not sent empty.
    const Session unregistered(session->Params());
    EXPECT_THAT(PrivacyWeb::Address(unregistered, "", "", {}), testing::Not(HasSubstr("token=")));
}

TEST_F(ClientPrivacy, TrackingIsAuthorizedLaterAndNotForADisposedObject) {
    Application::Initialize();
    // Where the platform's prompt is not available, the status is still Authorized and a request
    // is still answered with it.
    EXPECT_FALSE(TrackingAuthorization::IsAvailable());
    EXPECT_EQ(TrackingAuthorization::GetStatus(), TrackingAuthorizationStatus::Authorized);
    TrackingAuthorization tracking;
    std::vector<TrackingAuthorizationStatus> answers;
    tracking.RequestAuthorization([&](TrackingAuthorizationStatus status) { answers.push_back(status); });
    // The answer comes with a later frame, so a caller can finish its own set-up after asking.
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(TrackingAuthorizationStatus::Authorized));

    // Disposed between the request and its answer, the object drops the callback. The count stays
    // at the one answer from before.
    tracking.RequestAuthorization([&](TrackingAuthorizationStatus status) { answers.push_back(status); });
    tracking.Dispose();
    RunFrames();
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
