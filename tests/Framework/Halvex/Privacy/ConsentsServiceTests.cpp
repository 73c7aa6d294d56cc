// The consents service: nothing without a live session, and an answer only to a consent that was fetched.
#include "Framework/Common/Globalization.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/Privacy/Consents/ConsentsService.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/PrivacyTest.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "HalvexClient/Consents/ConsentsRecords.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

using Veltra::Halvex::ConsentsAnswer;
using Veltra::Halvex::ConsentsConsent;

using ConsentsService = PrivacyTest;

/// Fails to write its own warnings of a missing object, as a logger that has lost its output would.
class BrokenLog final : public IDebugAdapter {
public:
    void Log(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view, std::string_view message) override {
        // Only the warnings for an absent consents object throw. Others are recorded, so an
        // operation gets as far as the point where its own warning fails.
        if (message.starts_with("Cannot ") || message.starts_with("Failed to create"))
            throw InvalidOperationError("The log is gone.");
        lines.emplace_back(message);
    }
    // Must not throw, because the service reports the escaped error here and the test reads it
    // from the recorded lines.
    void LogError(std::string_view, std::string_view message) override { lines.emplace_back(message); }

    std::vector<std::string> lines;
};

TEST_F(ConsentsService, WithoutASessionEveryOperationWarnsAndSendsNothing) {
    // The start completes normally even without a session and leaves only the two warnings behind.
    Finish(Consents().StartAsync());
    EXPECT_EQ(TimesHeard("Session provider is not ready yet"), 1);
    EXPECT_EQ(TimesHeard("Failed to create consents object during startup"), 1);

    EXPECT_FALSE(Consents().GetConsent("tos"));
    EXPECT_EQ(TimesHeard("Cannot get consent: Halvex consents object is null"), 1);
    int succeeded = 0;
    int failed = 0;
    Consents().Refresh([&] { ++succeeded; }, [&] { ++failed; });
    // Empty callbacks are allowed: this call adds a second warning but no failure, hence two
    // warnings against one counted failure.
    Consents().Refresh({}, {});
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(TimesHeard("Cannot refresh consents: Halvex consents object is null"), 2);
    // The tasks are finished on return, with no frames run, so a caller that awaits them is not
    // left hanging.
    EXPECT_TRUE(Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes).IsDone());
    EXPECT_TRUE(Consents().SetPlayerAgeAsync(20).IsDone());
    EXPECT_EQ(TimesHeard("Cannot update answer: Halvex consents object is null"), 1);
    EXPECT_EQ(TimesHeard("Cannot set player age: Halvex consents object is null"), 1);
    // With no consents object the age check is reported as not required.
    EXPECT_FALSE(Consents().IsAgeCheckRequired());
    EXPECT_TRUE(backend.Received().empty());
}

TEST_F(ConsentsService, WhatEscapesAnOperationIsLoggedAndNeverReachesTheCaller) {
    BrokenLog log;
    // Built by hand to take the broken log in place of the scene's own. The name is qualified
    // because ConsentsService alone means the test fixture here.
    Framework::ConsentsService consents(Service<ISessionProvider>(), Service<ICultureInfo>(), log,
                                        Service<OrbinFrameworkConfigs>());
    Task<> start = consents.StartAsync();
    // Checked first because Result may only be read from a finished task; it would throw again
    // anything that had escaped.
    ASSERT_TRUE(start.IsDone());
    EXPECT_NO_THROW(start.Result());
    std::optional<ConsentsConsent> consent;
    EXPECT_NO_THROW(consent = consents.GetConsent("tos"));
    EXPECT_FALSE(consent);
    Task<> refresh = consents.RefreshAsync();
    ASSERT_TRUE(refresh.IsDone());
    EXPECT_NO_THROW(refresh.Result());
    // A superset, since the warning that the session provider is not ready is recorded among these
    // lines as well.
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"Error starting consents service: The log is gone.",
                                                  "Error getting consent: The log is gone.",
                                                  "Error refreshing consents: The log is gone."}));
}

TEST_F(ConsentsService, ALookUpAfterTheSessionHasEndedAnswersFromTheFetchedList) {
    LogIn();
    Finish(Consents().StartAsync());
    // Held here so the old session can still be asked whether it is alive after the reload has
    // replaced it.
    const std::shared_ptr<Veltra::Halvex::Session> session = Service<ISessionProvider>().Get()->GetAdapter();
    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_FALSE(session->IsAlive());

    // Looking up needs only the list that StartAsync fetched, so it works without a live session
    // and without a warning.
    const std::optional<ConsentsConsent> terms = Consents().GetConsent("tos");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->version, "1");
    EXPECT_EQ(TimesHeard("Cannot get consent"), 0);
}

TEST_F(ConsentsService, ALookUpAnswersFromTheFetchedListAfterAnotherOperationHasDroppedTheDeadObject) {
    // Each operation gets a round of its own, because the first one to meet the ended session is
    // the one that drops the object.
    const std::vector<std::pair<std::string, std::function<void()>>> firsts = {
        {"refresh", [&] { Consents().Refresh({}, {}); }},
        {"answer", [&] { EXPECT_TRUE(Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes).IsDone()); }},
        {"age", [&] { EXPECT_TRUE(Consents().SetPlayerAgeAsync(20).IsDone()); }},
    };
    LogIn();
    for (const auto& [name, first] : firsts) {
        SCOPED_TRACE(name);
        // Holds at once in the first round; in later ones it waits for the session that the
        // previous round's reload began.
        ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
        KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
        // Fetches again on the new session, so that each round begins with a live object and a
        // filled list.
        Finish(Consents().StartAsync());
        Service<IHalvexHandlerProvider>().Reload();
        first(); // It meets the ended session and lets the object go.

        const std::optional<ConsentsConsent> gdpr = Consents().GetConsent("personalised-ads-and-ua");
        ASSERT_TRUE(gdpr);
        EXPECT_FALSE(ConsentExtensions::GetSectionUrl(gdpr, "button-options").empty());
        // The count runs over the whole test, so this also covers the earlier rounds.
        EXPECT_EQ(TimesHeard("Cannot get consent"), 0);
    }
}

TEST_F(ConsentsService, AnAnswerNeedsAFetchAndSendsTheVersionThatWasFetched) {
    LogIn();
    // A session alone is not enough: with no list fetched the consent is unknown, and nothing is
    // sent because there is no version to send.
    EXPECT_TRUE(Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes).IsDone());
    EXPECT_EQ(TimesHeard("Cannot update answer: Consent with ID tos not found"), 1);
    EXPECT_TRUE(backend.Received("player/consents").empty());

    Finish(Consents().StartAsync());
    ASSERT_EQ(Consents().GetConsent("tos")->answer, ConsentsAnswer::NotAnswered);
    Finish(Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes));
    const auto answers = backend.Received("player/consents/tos");
    ASSERT_EQ(answers.size(), 1u);
    // The answer has to name the version the player was shown, so it is compared with the one in
    // the fetched list.
    EXPECT_EQ(ParseJson(answers[0].body)["version"], Consents().GetConsent("tos")->version);
    EXPECT_EQ(Consents().GetConsent("tos")->answer, ConsentsAnswer::Yes) << "The list is the backend's answer.";

    // Disposed, it makes a new consents object for the next fetch.
    Consents().Dispose();
    bool fetched = false;
    Consents().Refresh([&] { fetched = true; }, {});
    EXPECT_TRUE(RunUntil([&] { return fetched; }));
    // One fetch comes from StartAsync and one from this refresh. Sending the answer caused none,
    // as the new list came with the reply.
    EXPECT_EQ(Requests("GET", "player/consents"), 2u);
}

TEST_F(ConsentsService, AnAnswerOutWhenTheObjectGoesEndsAndOneAfterAReloadGoesToTheNewSession) {
    LogIn();
    Finish(Consents().StartAsync());
    // The backend takes the request and never replies, which keeps the task open until the object
    // is disposed.
    backend.AddFault("player/consents/tos", {.silent = true});
    Task<> answering = Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes);
    // Waits until the request is really out; disposing earlier would test an answer that was never
    // sent.
    ASSERT_TRUE(RunUntil([&] { return Requests("PUT", "player/consents/tos") == 1; }));
    Consents().Dispose();
    EXPECT_TRUE(answering.IsDone()) << "Its answer can no longer come.";
    // Must come before the next answer, which would otherwise get no reply either.
    backend.ClearFaults();

    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    // Sent without another StartAsync or Refresh, so the service has to make an object for the new
    // session by itself and still know the consent.
    Finish(Consents().UpdateAnswerAsync("tos", ConsentsAnswer::Yes));
    EXPECT_EQ(TimesHeard("session was disposed"), 0);
    EXPECT_EQ(Consents().GetConsent("tos")->answer, ConsentsAnswer::Yes);
}

TEST_F(ConsentsService, TheAgeCheckIsForcedByItsSwitchOrAskedOfTheBackendWhereSwitchedOn) {
    LogIn();
    Finish(Consents().StartAsync());
    // Changes only the two switches in a copy of the settings and writes it back before asking, so
    // the service must read them at each call and not just at its start.
    const auto required = [&](bool forced, bool enabled) {
        OrbinFrameworkConfigData data = Service<OrbinFrameworkConfigs>().Data();
        data.forceFevEnabled = forced;
        data.fevEnabled = enabled;
        Service<OrbinFrameworkConfigs>().SetData(data);
        return Consents().IsAgeCheckRequired();
    };
    // The shipped age check stays unanswered until the age is sent.
    EXPECT_FALSE(required(false, false));
    EXPECT_TRUE(required(false, true));
    // Forcing works by itself and does not need the other switch.
    EXPECT_TRUE(required(true, false));

    Finish(Consents().SetPlayerAgeAsync(30));
    EXPECT_FALSE(required(false, true)) << "The backend has the age.";
    EXPECT_TRUE(required(true, false)) << "Forced, whatever the backend says.";
}

} // namespace
} // namespace Quorvane::Framework
