// The server's erasure and privacy page, asked without the client library.
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Http/Url.h"
#include "Engine/Serialization/Json.h"
#include "LocalBackend/Private/Database.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::LocalBackend {
namespace {

using testing::HasSubstr;

// Registers players over plain HTTP, then checks the routes for erasing a player and the pages on
// privacy and terms. Start builds a server on the fixture's folder, so a second Start in one test
// is a restart that finds the state of the first. Open signs and sends a session request, and Ask
// sends everything else. The folder is declared before the server, so the server is destroyed
// first and never outlives the place of its state.
class PrivacyRoutes : public testing::Test {
protected:
    void Start() { server.emplace(ServerOptions{Testing::SourceFolder() / "assets/backend", folder.Path()}); }

    HttpResponse Ask(const std::string& method, const std::string& url, const std::string& token = "",
                     const Json& body = nullptr) const {
        // A null body becomes an empty request, not the text "null" that dump would give.
        return HttpClient::SendBlocking({.url = server->Url() + url,
                                         .method = method,
                                         .headers = {{"Veltra-Access-Token", token}},
                                         .body = body.is_null() ? "" : body.dump()});
    }

    /// The session's answer, with the player's id, the access token and the refresh token.
    Json Open(const std::string& endpoint, Json body = Json::object()) const {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        // These two go into the caller's own fields, so a refresh carries its refreshToken beside
        // env and signature.
        body["env"] = environment;
        body["signature"] = ToBase64Url(HmacSha256(server->ClientSecret(), environment), Padding::Drop);
        const HttpResponse answer = Ask("POST", "/session/1/apps/tuppence/sessions/" + endpoint, "", body);
        // A refusal comes back as a bare number, which lets a test compare the result with 402 or
        // ask whether it is an object.
        return answer.status == 200 ? ParseJson(answer.body) : Json(answer.status);
    }

    static inline const std::string Erasure = "/erasure/1/apps/tuppence/player";
    Testing::TemporaryFolder folder;
    std::optional<Server> server;
};

TEST_F(PrivacyRoutes, AnErasureWaitsAWeekUnlessCancelledAndThenTakesTheRefreshToken) {
    Start();
    const Json player = Open("register");
    const std::string token = player["accessToken"];
    EXPECT_EQ(Ask("PUT", Erasure + "/erase", "none").status, 401);
    EXPECT_EQ(Ask("GET", Erasure, token).status, 404);
    EXPECT_EQ(Ask("PUT", Erasure + "/cancel", token).status, 404);

    const Json scheduled = ParseJson(Ask("PUT", Erasure + "/erase", token).body);
    EXPECT_EQ(scheduled["state"], "SCHEDULED");
    // Both times are in milliseconds: a week is 604,800 seconds, so they differ by 604,800,000.
    EXPECT_EQ(scheduled["scheduledErasure"].get<std::int64_t>() - scheduled["created"].get<std::int64_t>(),
              7 * 24 * 60 * 60 * 1000LL);
    EXPECT_EQ(ParseJson(Ask("GET", Erasure, token).body), scheduled);
    EXPECT_EQ(Ask("PUT", Erasure + "/cancel", token).status, 200);
    // A cancelled erasure is gone, not kept under another state, so asking for it gives the same
    // 404 as before it was made.
    EXPECT_EQ(Ask("GET", Erasure, token).status, 404);

    const Json other = Open("register");
    // Both players have an erasure waiting, but only the first is made due below. The second shows
    // that a waiting one leaves the refresh token usable.
    EXPECT_EQ(Ask("PUT", Erasure + "/erase", token).status, 200);
    EXPECT_EQ(Ask("PUT", Erasure + "/erase", other["accessToken"]).status, 200);
    // The server is shut down before its database is changed from here, and the next Start reads
    // the changed row. A time of 0 lies far in the past, which stands in for the week of waiting.
    server.reset();
    Database(folder.Path() / "state.sqlite")
        .Run("UPDATE erasures SET scheduled = 0 WHERE player = ?", {player["player"]["id"].get<std::string>()});
    Start();
    EXPECT_EQ(Open("refresh", {{"refreshToken", player["refreshToken"]}}), 402);
    EXPECT_TRUE(Open("refresh", {{"refreshToken", other["refreshToken"]}}).is_object());
}

TEST_F(PrivacyRoutes, ThePrivacyPageNeedsAValidTokenAndNamesWhatIsKept) {
    Start();
    const Json player = Open("register");
    const std::string page = "/privacyweb/index.html";
    EXPECT_EQ(Ask("GET", page).status, 401);
    EXPECT_EQ(Ask("GET", page + "?token=nobody").status, 401);
    // The page takes its token from the query alone; a valid one in the header does not open it.
    EXPECT_EQ(Ask("GET", page, player["accessToken"]).status, 401);

    const HttpResponse answer = Ask("GET", page + "?token=" + EscapeUrlPart(player["accessToken"].get<std::string>()));
    EXPECT_EQ(answer.status, 200);
    EXPECT_THAT(answer.Header("Content-Type").value_or(""), HasSubstr("text/html"));
    // The list needs one element type to be deduced, so the literals are spelled out as strings
    // beside the player's id.
    for (const std::string& part : {player["player"]["id"].get<std::string>(), std::string("consents"),
                                    std::string("state.sqlite"), std::string("analytics/"), std::string("third party")})
        EXPECT_THAT(answer.body, HasSubstr(part));
}

TEST_F(PrivacyRoutes, TheTermsAreOpenToAllInEitherLanguage) {
    Start();
    const HttpResponse english = Ask("GET", "/terms/index.html");
    EXPECT_EQ(english.status, 200);
    EXPECT_THAT(english.body, HasSubstr("Terms of service"));
    EXPECT_THAT(english.body, HasSubstr("id=\"privacy\""));
    // The region does not matter here: de_AT gets the German text.
    const std::string german = Ask("GET", "/terms/index.html?locale=de_AT").body;
    EXPECT_THAT(german, HasSubstr("Nutzungsbedingungen"));
    for (const std::string& page : {english.body, german}) // Both tell where the store's receipts are kept.
        EXPECT_THAT(page, HasSubstr("store-purchases.json"));
}

} // namespace
} // namespace Quorvane::LocalBackend
