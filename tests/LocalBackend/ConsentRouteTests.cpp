// The server's consents, asked without the client library.
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Serialization/Json.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quorvane::LocalBackend {
namespace {

// Reads and answers consents over HTTP with the token of a registered player. Each test calls
// Start itself before anything else, as there is no server until then, and a second call restarts
// it on the same data folder.
class ConsentRoutes : public testing::Test {
protected:
    // emplace destroys the running server before it builds the next, so the two do not share the
    // folder at any time.
    void Start() { server.emplace(ServerOptions{Testing::SourceFolder() / "assets/backend", folder.Path()}); }

    // The endpoint is only what follows the list's path: empty for the whole list, \"/tos\" for
    // one consent, or a query such as \"?locale=de\".
    HttpResponse Ask(const std::string& method, const std::string& endpoint, const std::string& token,
                     const Json& body = nullptr) const {
        return HttpClient::SendBlocking({.url = server->Url() + "/consents/1/apps/tuppence/player/consents" + endpoint,
                                         .method = method,
                                         .headers = {{"Veltra-Access-Token", token}},
                                         .body = body.is_null() ? "" : body.dump()});
    }

    /// Gives the new player's access token.
    std::string Register() const {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        // The signature covers the encoded environment exactly as it is sent, padding included,
        // while its own padding is dropped.
        const Json body{{"env", environment},
                        {"signature", ToBase64Url(HmacSha256(server->ClientSecret(), environment), Padding::Drop)}};
        // Goes round Ask, because the path is another one and there is no token to send yet.
        const Json session =
            ParseJson(HttpClient::SendBlocking({.url = server->Url() + "/session/1/apps/tuppence/sessions/register",
                                                .method = "POST",
                                                .body = body.dump()})
                          .body);
        return session["accessToken"];
    }

    /// The answer of each consent in the list.
    static std::map<std::string, std::string> Answers(const HttpResponse& response) {
        std::map<std::string, std::string> answers;
        const Json list = ParseJson(response.body);
        for (const Json& consent : list["consents"])
            answers[consent["id"]] = consent["answer"];
        return answers;
    }

    Testing::TemporaryFolder folder;
    std::optional<Server> server;
};

TEST_F(ConsentRoutes, AnAnswerNeedsTheTokenAndTheCurrentVersionAndOutlastsARestart) {
    Start();
    const std::string token = Register();
    const Json yes{{"version", "1"}, {"answer", "yes"}, {"properties", {{"age", "12"}}}};
    EXPECT_EQ(Ask("GET", "", "none").status, 401);
    EXPECT_EQ(Ask("PUT", "/tos", "none", yes).status, 401);
    EXPECT_EQ(Ask("PUT", "/nothing", token, yes).status, 404);
    // Version 0 is not the current one, so the player would be answering a text other than the one
    // in force: a conflict, not a malformed request.
    EXPECT_EQ(Ask("PUT", "/tos", token, {{"version", "0"}, {"answer", "yes"}}).status, 409);
    EXPECT_EQ(Ask("PUT", "/tos", token, {{"version", "1"}, {"answer", "maybe"}}).status, 400);
    // Differs from the accepted answer only in the type of age: the number 12 is refused where the
    // string \"12\" is taken.
    EXPECT_EQ(Ask("PUT", "/tos", token, {{"version", "1"}, {"answer", "yes"}, {"properties", {{"age", 12}}}}).status,
              400);
    // None of the refused requests above may have left an answer.
    EXPECT_EQ(Answers(Ask("GET", "", token))["tos"], "not-answered");

    // The locale of the request decides the language of the list that comes back with the answer.
    const HttpResponse answered = Ask("PUT", "/tos?locale=de", token, yes);
    ASSERT_EQ(answered.status, 200);
    EXPECT_EQ(Answers(answered)["tos"], "yes");
    EXPECT_EQ(ParseJson(answered.body)["consents"][0]["sections"][0]["locale"], "de");
    EXPECT_EQ(ParseJson(answered.body)["consents"][0]["answerProperties"], (Json{{"age", "12"}}));

    // Answers belong to one player, so a new one starts without any.
    const std::string otherToken = Register();
    EXPECT_EQ(Answers(Ask("GET", "", otherToken))["tos"], "not-answered");
    Start();
    // The old token still works after the restart, and asking in another language finds the same
    // answer.
    EXPECT_EQ(Answers(Ask("GET", "?locale=fr", token))["tos"], "yes");
}

TEST_F(ConsentRoutes, SectionsLinkToThePagesOfThisBackend) {
    Start();
    const Json tos = ParseJson(Ask("GET", "?locale=de", Register()).body)["consents"][0];
    // Sections are searched by id through the projection, so the test does not depend on their
    // order.
    const auto link = std::ranges::find(tos["sections"], Json("button-tos"), [](const Json& s) { return s["id"]; });
    ASSERT_NE(link, tos["sections"].end());
    // The link starts with the address of the server that is running now and passes on the locale
    // of the request.
    EXPECT_EQ((*link)["url"], server->Url() + "/terms/index.html?locale=de");
}

} // namespace
} // namespace Quorvane::LocalBackend
