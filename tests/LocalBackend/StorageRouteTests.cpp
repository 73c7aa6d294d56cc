// The server's key-value storage, asked without the client library.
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

// Follows one key through writes, refusals, a restart and an erasure, with the version deciding
// which writes are accepted. Register makes a player and gives the id, needed to query by account,
// with the token that the other requests carry. Put writes the key "k" and gives just the status,
// while Ask gives the whole answer where the body matters. Start on the same folder acts as a
// restart.
class StorageRoutes : public testing::Test {
protected:
    void Start() { server.emplace(ServerOptions{Testing::SourceFolder() / "assets/backend", folder.Path()}); }

    HttpResponse Ask(const std::string& method, const std::string& url, const std::string& token,
                     const Json& body = nullptr) const {
        return HttpClient::SendBlocking({.url = server->Url() + url,
                                         .method = method,
                                         .headers = {{"Veltra-Access-Token", token}},
                                         .body = body.is_null() ? "" : body.dump()});
    }

    /// Gives the player's id and access token.
    std::pair<std::string, std::string> Register() const {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        const Json body{{"env", environment},
                        {"signature", ToBase64Url(HmacSha256(server->ClientSecret(), environment), Padding::Drop)}};
        const Json session = ParseJson(Ask("POST", "/session/1/apps/tuppence/sessions/register", "", body).body);
        return {session["player"]["id"], session["accessToken"]};
    }

    int Put(const std::string& token, const Json& body) const { return Ask("PUT", Values + "k", token, body).status; }

    // Ends in a slash so that a key, or the word query, can be appended; alone it is a request
    // with an empty key.
    static inline const std::string Values = "/storage/1/apps/tuppence/values/";
    Testing::TemporaryFolder folder;
    std::optional<Server> server;
};

TEST_F(StorageRoutes, AStaleWriteIsRefusedWithWhatTheBackendHolds) {
    Start();
    const auto [player, token] = Register();
    const Json first{{"value", "1"}, {"mode", "SDKv1"}};
    EXPECT_EQ(Put("none", first), 401);
    EXPECT_EQ(Ask("GET", Values + "k", "none").status, 401);
    // The mode has to be a known one, and value is required; neither refusal stores anything, as
    // the 404 below shows.
    EXPECT_EQ(Put(token, {{"value", "1"}, {"mode", "SDKv3"}}), 400);
    EXPECT_EQ(Put(token, {{"mode", "SDKv1"}}), 400);
    EXPECT_EQ(Ask("GET", Values, token).status, 400);
    EXPECT_EQ(Ask("GET", Values + "k", token).status, 404);

    EXPECT_EQ(Put(token, first), 200);
    // The same body without a version passes only while the key is unused. The refusal carries the
    // held value, so a client can settle the conflict without another request.
    const HttpResponse stale = Ask("PUT", Values + "k", token, first);
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(ParseJson(stale.body)["value"], "1");
    // A write has to name the version it replaces: 1 is right here and makes version 2, so naming
    // 1 again is stale. With force the version is not compared.
    EXPECT_EQ(Put(token, {{"value", "2"}, {"mode", "SDKv2"}, {"version", 1}}), 200);
    EXPECT_EQ(Put(token, {{"value", "3"}, {"mode", "SDKv1"}, {"version", 1}}), 409);
    EXPECT_EQ(Put(token, {{"value", "3"}, {"mode", "SDKv1"}, {"force", true}}), 200);

    // Per player, and kept over a restart.
    const auto [other, otherToken] = Register();
    EXPECT_EQ(Ask("GET", Values + "k", otherToken).status, 404);
    Start();
    const Json held = ParseJson(Ask("GET", Values + "k", token).body);
    // Three writes were accepted, hence version 3; the refused ones did not count.
    EXPECT_EQ(held, (Json{{"value", "3"}, {"mode", "SDKv1"}, {"version", 3}}));
    const Json query{{"key", "k"}, {"accounts", {player, other, "nobody"}}};
    const Json values = ParseJson(Ask("POST", Values + "query", otherToken, query).body)["values"];
    // A registered player without the key gets an empty value at version 0, while an unknown
    // account is left out.
    EXPECT_EQ(values, (Json{{player, held}, {other, {{"value", ""}, {"mode", "SDKv1"}, {"version", 0}}}}));

    // The erased player is now as unknown as "nobody", so only the other is left.
    server->ErasePlayer(player);
    EXPECT_EQ(ParseJson(Ask("POST", Values + "query", otherToken, query).body)["values"].size(), 1u);
}

} // namespace
} // namespace Quorvane::LocalBackend
