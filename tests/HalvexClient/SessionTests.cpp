/*
 * Drives the client's sessions, and the configuration service on top of them, against a local
 * backend that can be told to fail, fall silent or alter its answers. Callback calls are wrapped
 * into tasks, and a failure is compared by its message, which for a bare code is the code's name.
 * Sessions made with the same parameters share the stored player, so a new one can restore what an
 * earlier one registered. Several checks count the requests the backend received, so an additional
 * request in those tests changes the result.
 */
#include "Engine/Crypto/Encoding.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/Strings.h"
#include "Framework/Halvex/Session/SessionAdapter.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Configuration/AppConfiguration.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using namespace Framework::SessionExtensions;
using Framework::OrbinHalvex::AsTask;
using Framework::OrbinHalvex::HalvexException;
using testing::ElementsAre;
using enum NetworkProvider;

// The helpers differ in how far they take a session: `NewSession` only builds one, `Registered`
// also gives it a player, and `Fetch` and `Link` then make requests with it.
class ClientLibrary : public Testing::BackendTest {
protected:
    // Nothing is sent here, so a test can still choose between registering, restoring, logging in
    // and attaching. A session can be initialized only once.
    std::shared_ptr<Session> NewSession() {
        return std::make_shared<Session>(IdentitySessionParameters{.serverUrl = backend.Url(),
                                                                   .clientId = backend.ClientId(),
                                                                   .clientVersion = "2.1",
                                                                   .clientSecret = backend.ClientSecret(),
                                                                   .buildId = "Android"});
    }

    // Each call registers another player. The latest one is what a later `NewSession` restores.
    std::shared_ptr<Session> Registered() {
        auto session = NewSession();
        Finish(RegisterPlayerAsync(*session));
        KeepSecret(session->AccessTokenString());
        KeepSecret(session->RefreshToken());
        return session;
    }

    /// The failure's message, which for a bare code is its name, or "ok".
    template <class T>
    std::string Outcome(Task<T> task) {
        // The result of a success is dropped. The catch takes the common base `Error`, so one
        // helper serves the failure codes of different services as well as a disposed session.
        try {
            Finish(std::move(task));
            return "ok";
        } catch (const Error& error) {
            return error.what();
        }
    }

    static Task<AppConfiguration::ConfigurationDetails> Fetch(AppConfiguration& configuration) {
        return AsTask<AppConfiguration::ConfigurationDetails>(
            [&](auto... calls) { configuration.FetchDetailed(calls...); });
    }

    // With `acquire` false an identity that belongs to another player is a conflict. With true it
    // moves over to this one.
    std::string Link(Session& session, const NetworkCredentials& identity, bool acquire = false) {
        return Outcome(
            AsTask<bool>([&](auto... calls) { session.GetCurrentPlayer()->AddNetwork(identity, acquire, calls...); }));
    }
};

TEST_F(ClientLibrary, ASessionInitializesOnceAndLearnsTheTimeOnlyUnderASignature) {
    const auto session = NewSession();
    // Before registration there is no access token, so the environment is the only header.
    EXPECT_THAT(session->GetRequestHeaders(), ElementsAre("Veltra-App-Env: " + session->EncodedAppEnv()));
    EXPECT_EQ(Outcome(RestoreAsync(*session)), "ErrorOtherReason");
    EXPECT_THROW(session->RegisterPlayer([] {}, nullptr), ArgumentError);

    const auto forge = [](std::string& body) {
        // Puts a 1 before the digits of the time, so that 1700000000 would become 11700000000. The
        // signature no longer fits the body: the registration still counts, but the time is not
        // taken over and stays 0.
        body = Strings::ReplaceAll(body, "\"timeSeconds\":", "\"timeSeconds\":1");
    };
    backend.AddFault("register", {.tamper = forge});
    EXPECT_EQ(Outcome(RegisterPlayerAsync(*session)), "ok");
    EXPECT_EQ(Session::GetTime(), 0);
    EXPECT_EQ(Outcome(RestoreAsync(*session)), "ErrorSessionAlreadyInitialized");
    // One request in all: the restore with nothing stored and the one on an initialized session
    // both failed without asking the backend.
    ASSERT_EQ(backend.Received().size(), 1u);
    EXPECT_EQ(backend.Received()[0].path, "/session/1/apps/tuppence/sessions/register");

    // The environment travels as Base64url text inside the JSON body, so it takes two rounds of
    // parsing. The header's environment has the installation id at its top level, and this one has
    // it under "app".
    const Json environment = ParseJson(*FromBase64Url(ParseJson(backend.Received()[0].body)["env"].get<std::string>()));
    EXPECT_EQ(environment["app"]["version"], "2.1");
    EXPECT_FALSE(environment["app"].contains("definition"));
    EXPECT_EQ(environment["app"]["installationId"],
              ParseJson(*FromBase64Url(session->EncodedAppEnv()))["installationId"]);

    // The fault is bound to "register", so this answer arrives unaltered and its signed time is
    // accepted.
    const auto restored = NewSession();
    const std::int64_t before = ToUnixSeconds(std::chrono::system_clock::now());
    Finish(RestoreAsync(*restored));
    EXPECT_EQ(restored->GetAccountId(), session->GetAccountId());
    const std::int64_t time = Session::GetTime();
    EXPECT_GE(time, before);
    RunSeconds(5);
    // The time moves on by itself between answers. It counts whole seconds, hence the tolerance of
    // 1.
    EXPECT_NEAR(Session::GetTime() - time, 5, 1);

    restored->Dispose();
    EXPECT_THROW(restored->GetAccountId(), DisposedError);
}

TEST_F(ClientLibrary, EveryRefusalHasItsCodeAndItsDetailsOnlyInTheCallback) {
    struct Case {
        int status;
        const char* body;
        const char* code;
        // The earliest time stands for "not banned", so only the cases of status 460 with an end
        // need to name one.
        DateTime bannedUntil = DateTime::min();
    };
    // The status decides first: even a body that is no JSON object leaves a 401 or 402 its code.
    // The end of a ban comes in milliseconds, so 2000 is second 2. Zero and values too large for a
    // date mean a ban without end, and a negative one reads as no date. The two answers with
    // status 200 fail because one lacks the access token and the other the player's id.
    const Case cases[] = {
        {400, "{}", "ErrorInvalidParameters"},
        {401, "<html>", "ErrorNotAvailable"},
        {402, "[]", "ErrorOtherReason"},
        {403, "{}", "ErrorNotAvailable"},
        {404, "{}", "ErrorPlayerNotFound"},
        {410, "{}", "ErrorPlayerDeleted"},
        {460, R"({"bannedUntil": 0})", "ErrorBanned", DateTime::max()},
        {460, R"({"bannedUntil": 9000000000000000000})", "ErrorBanned", DateTime::max()},
        {460, R"({"bannedUntil": 2000})", "ErrorBanned", FromUnixSeconds(2)},
        {460, R"({"bannedUntil": -5})", "ErrorBanned"},
        {200, R"({"refreshToken": "r", "player": {"id": "p"}})", "ErrorOtherReason"},
        {200, R"({"accessToken": "a", "refreshToken": "r", "player": {}})", "ErrorOtherReason"},
    };
    const auto session = NewSession();
    for (const Case& test : cases) {
        backend.AddFault("", {.status = test.status, .body = test.body, .times = 1});
        std::optional<Session::FailureDetails> details;
        // The details exist only while the failure callback runs, so they are copied there. The
        // check after the wait finds them gone.
        session->RegisterPlayer([] {}, [&](Session::ErrorCode) { details = session->GetFailureDetails(); });
        ASSERT_TRUE(RunUntil([&] { return details.has_value(); }, 10)) << test.body;
        EXPECT_EQ(EnumName(details->errorCode), test.code) << test.status;
        EXPECT_EQ(details->bannedUntil, test.bannedUntil) << test.body;
        EXPECT_FALSE(session->GetFailureDetails());
    }
    // None of the failed registrations left anything behind to restore.
    EXPECT_FALSE(Session::HasRestorableSession(session->Params()));
    backend.TakeDown();
    EXPECT_THROW(Finish(RegisterPlayerAsync(*session)), HalvexException<Session::ErrorCode>);
    EXPECT_EQ(Outcome(RegisterPlayerAsync(*session)), "ErrorNetworkFailure");
}

TEST_F(ClientLibrary, EachBackendKeepsTheTokenOfItsOwnPlayer) {
    const auto first = Registered();
    // A second server next to the fixture's, with a client id, secret and players of its own.
    LocalBackend::Server other({DefaultOptions().assetFolder / "backend"});
    const auto elsewhere = std::make_shared<Session>(IdentitySessionParameters{
        .serverUrl = other.Url(), .clientId = other.ClientId(), .clientSecret = other.ClientSecret()});
    KeepSecret(other.ClientSecret());
    // The first player's stored token must not be offered to this server, which could not know it.
    EXPECT_FALSE(Session::HasRestorableSession(elsewhere->Params()));
    EXPECT_EQ(Outcome(RestoreAsync(*elsewhere)), "ErrorOtherReason");
    Finish(RegisterPlayerAsync(*elsewhere));
    KeepSecret(elsewhere->AccessTokenString());
    KeepSecret(elsewhere->RefreshToken());

    const auto again = NewSession();
    Finish(RestoreAsync(*again));
    EXPECT_EQ(again->GetAccountId(), first->GetAccountId());
    // The single renewal is the restore just above. It also shows that the second session's
    // restore did not reach this backend.
    EXPECT_EQ(backend.Received("refresh").size(), 1u);
}

TEST_F(ClientLibrary, RequestsShareOneRenewalOfATokenThatHasRunOut) {
    const auto session = Registered();
    // Registered after `session`, so this player's token is the stored one when the older session
    // renews its own.
    const auto newer = Registered();
    AppConfiguration configuration(session);
    // Both requests go out with a token that is no longer accepted. The first refusal starts the
    // renewal and the other request waits for it, after which both are repeated with the new
    // token.
    backend.RevokeAccessTokens();
    auto first = Fetch(configuration);
    auto second = Fetch(configuration);
    EXPECT_EQ(Outcome(std::move(first)), "ok");
    EXPECT_EQ(Outcome(std::move(second)), "ok");
    EXPECT_EQ(backend.Received("refresh").size(), 1u);

    // The renewal of the older session must not replace the stored token of the newer player.
    const auto next = NewSession();
    Finish(RestoreAsync(*next));
    EXPECT_EQ(next->GetAccountId(), newer->GetAccountId());

    // With the player gone the renewal is refused as well, so neither the request nor an explicit
    // update can recover.
    backend.ErasePlayer(*session->GetAccountId());
    EXPECT_NE(Outcome(Fetch(configuration)), "ok");
    EXPECT_EQ(Outcome(UpdateAccessTokenAsync(*session)), "ErrorOtherReason");
}

TEST_F(ClientLibrary, TheEndOfASessionFailsItsRequestsAndTheEndOfAServiceSilencesThem) {
    auto session = Registered();
    AppConfiguration configuration(session);
    // This service has a session of its own, so disposing of the other session cannot be what
    // silences it.
    auto dropped = std::make_unique<AppConfiguration>(Registered());
    backend.RevokeAccessTokens();
    // Leaves the renewals unanswered, which holds the requests in the middle of their work while
    // their owners go away.
    backend.AddFault("refresh", {.silent = true});
    auto renewing = Fetch(configuration);
    const auto silenced = Fetch(*dropped);
    // Two renewals, one for each session. Both fetches are now known to be waiting.
    ASSERT_TRUE(RunUntil([&] { return backend.Received("refresh").size() == 2; }));
    auto onTheWire = Fetch(configuration);

    dropped.reset();
    session->Dispose();
    // Disposing does not call back on the spot: the failures are delivered afterwards, when the
    // caller has left `Dispose`.
    EXPECT_FALSE(renewing.IsDone() || onTheWire.IsDone());
    EXPECT_EQ(Outcome(std::move(renewing)), "Session was disposed");
    EXPECT_EQ(Outcome(std::move(onTheWire)), "Session was disposed");
    EXPECT_EQ(Outcome(Fetch(configuration)), "Session was disposed");
    // Checked last, after the waits above have given a late callback its chance. A service that is
    // gone reports neither success nor failure.
    EXPECT_FALSE(silenced.IsDone());
}

TEST_F(ClientLibrary, NetworksLinkPlayersAndOthersSeeOnlyPublicData) {
    const auto ann = Registered();
    const auto bob = Registered();
    // The slash in the id would split a path if it were not escaped.
    const NetworkCredentials identity{ProviderDummy, "a/b"};
    EXPECT_EQ(Outcome(FindPlayerAsync(*bob, identity)), "ErrorPlayerNotFound");
    EXPECT_EQ(Link(*ann, identity), "ok");
    // A player holds one identity for each network, so a second one of the same provider is
    // refused even though nobody else has it.
    EXPECT_EQ(Link(*ann, {ProviderDummy, "other"}), "ErrorDuplicateNetwork");
    EXPECT_EQ(Link(*bob, identity), "ErrorConflict");
    EXPECT_THROW(Link(*bob, {ProviderGameserver, "x"}), ArgumentError);

    const PlayerData data{"2000-01-31", PlayerData::Gender::GenderFemale, {{"name", "Ann"}}, {{"note", "hers"}}};
    Finish(AsTask<bool>([&](auto... calls) { ann->GetCurrentPlayer()->SetData(data, calls...); }));
    // Alters nothing: the tamper hook serves to look at the raw answer. The private note must
    // already be missing there, not merely be left out by the client.
    backend.AddFault("query", {.tamper = [](std::string& body) { EXPECT_EQ(body.find("hers"), std::string::npos); }});
    const auto found = Finish(FindPlayersAsync(*bob, Session::IdType::DummyId, {"a/b", "nobody"}));
    // An id without a player is left out of the result and does not fail the whole query.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.at("a/b").publicData, data.publicData);

    const auto again = NewSession();
    // Logging in by the linked identity leads to Ann's player, and as the owner the session gets
    // the private data too.
    Finish(LoginAsync(*again, identity));
    EXPECT_EQ(again->GetCurrentPlayer()->GetData(), data);

    EXPECT_EQ(Link(*bob, identity, true), "ok");
    EXPECT_EQ(bob->GetCurrentPlayer()->GetNetworks(), (Networks{{ProviderDummy, "a/b"}}));
    // The identity has moved from Ann to Bob, so the same search now gives the other account.
    EXPECT_EQ(Finish(FindPlayerAsync(*ann, identity)), bob->GetAccountId());
    const auto unlink = [&](auto... calls) { bob->GetCurrentPlayer()->RemoveNetwork(ProviderDummy, calls...); };
    EXPECT_EQ(Outcome(AsTask<bool>(unlink)), "ok");
    EXPECT_EQ(Outcome(AsTask<bool>(unlink)), "ErrorNotFound");
}

TEST_F(ClientLibrary, AnAttachedSessionWorksAndAsksForANewPayloadWhenItsTokenEnds) {
    // The text stops inside the token, before the closing quote and brace. As it stands it is the
    // malformed payload, and with `"}` appended it is a valid one.
    const std::string payload = R"({"accessTokenExpiresIn": 60, "accessToken": ")" + Registered()->AccessTokenString();
    const auto session = NewSession();
    session->Attach(payload + "\"}");
    EXPECT_TRUE(WasLogged("Call SetAttachRequestedCallback() before Attach()!"));
    int requests = 0;
    // Set between the attempts: the first `Attach` is answered with a logged complaint about the
    // missing callback, the last one finds it in place.
    session->SetAttachRequestedCallback([&] { ++requests; });
    session->Attach(payload);
    EXPECT_TRUE(WasLogged("Failed to Attach() the given payload"));
    session->Attach(payload + "\"}");

    AppConfiguration configuration(session);
    EXPECT_EQ(Outcome(Fetch(configuration)), "ok");
    // The payload brought no refresh token, so the session cannot renew by itself. The request
    // fails, and the host is asked once for a new payload.
    backend.RevokeAccessTokens();
    EXPECT_NE(Outcome(Fetch(configuration)), "ok");
    EXPECT_EQ(requests, 1);
}

TEST_F(ClientLibrary, AConfigurationIsAskedForWithTheProfileAndComesWithItsRules) {
    const auto session = Registered();
    session->SetProfileField("level", 7);
    AppConfiguration configuration(session);
    const auto addRules = [](std::string& body) {
        // Replaces each empty list in the answer with two rules, one of a known type and one of a
        // type the client does not know. The unknown one must be kept as `Unknown`, not lost or
        // taken for an error.
        body = Strings::ReplaceAll(body, "[]", R"([{"type": "VARIANT_EVENT", "id": "a"}, {"type": "new", "id": "b"}])");
    };
    backend.AddFault("config", {.tamper = addRules, .times = 1});
    const auto rules = Finish(Fetch(configuration)).manageRules;
    EXPECT_EQ(backend.Received("config")[0].body, R"({"request":{"variables":{"app":{"level":7}}}})");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].type, ManageRule::RuleType::VariantEvent);
    EXPECT_EQ(rules[1].type, ManageRule::RuleType::Unknown);

    backend.AddFault("config", {.status = 200, .body = "<html>"});
    EXPECT_EQ(Outcome(Fetch(configuration)), "Parse error");

    // An empty name, a null value and anything but an object are refused by an exception.
    EXPECT_THROW(session->SetProfileField("", 1), ArgumentError);
    EXPECT_THROW(session->SetProfileField("level", nullptr), ArgumentError);
    EXPECT_THROW(session->SetProfileFields(Json::array({1})), ArgumentError);
    session->SetProfileFields({{"day", 2}});
    EXPECT_EQ(session->GetProfileFieldsAsJsonString(), R"({"day":2})") << "The fields are replaced, not merged.";
    session->ClearProfileFields();
    EXPECT_EQ(session->GetProfileFieldsAsJsonString(), "{}");
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
