// The server alone, asked without the client library.
#include "Engine/Core/Files.h"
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

// Checks how the server answers bad requests and what becomes of its state between runs. Start
// builds a server on the fixture's folder, and calling it again replaces the running one with
// another on the same state. Signed makes the body of a session request with whatever secret it is
// given, so a test can also sign wrongly, and Register uses the right one.
class LocalServer : public testing::Test {
protected:
    void Start() { server.emplace(ServerOptions{Testing::SourceFolder() / "assets/backend", folder.Path()}); }

    // The default token is one the server never gave out, so a call without a token tests the
    // refusal.
    HttpResponse Ask(const std::string& method, const std::string& endpoint, const std::string& body,
                     const std::string& token = "none") {
        return HttpClient::SendBlocking(
            {.url = server->Url() + "/session/1/apps/tuppence/" + endpoint,
             .method = method,
             .headers = {{"Veltra-Access-Token", token}, {"Content-Type", "application/json"}},
             .body = body});
    }

    static std::string Signed(const std::string& secret, Json body = Json::object()) {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        body["env"] = environment;
        body["signature"] = ToBase64Url(HmacSha256(secret, environment), Padding::Drop);
        return body.dump();
    }

    Json Register() { return ParseJson(Ask("POST", "sessions/register", Signed(server->ClientSecret())).body); }

    Testing::TemporaryFolder folder;
    std::optional<Server> server;
};

TEST_F(LocalServer, RefusesWhatIsUnsignedUnauthorizedOrMalformed) {
    Start();
    const Json session = Register();
    const std::string token = session["accessToken"];
    const std::string self = "players/" + session["player"]["id"].get<std::string>();
    // Each registration makes a new player, so this one is foreign to the first token.
    const std::string other = "players/" + Register()["player"]["id"].get<std::string>();
    EXPECT_EQ(Ask("POST", "sessions/register", Signed("guess")).status, 401);
    EXPECT_EQ(Ask("POST", "sessions/register", "{").status, 400);
    // An access token in the place of the refresh token is refused with 402, although the request
    // itself is signed correctly.
    EXPECT_EQ(Ask("POST", "sessions/refresh", Signed(server->ClientSecret(), {{"refreshToken", token}})).status, 402);
    EXPECT_EQ(Ask("PUT", self, R"({"data": {}})").status, 401);
    EXPECT_EQ(Ask("PUT", other, R"({"data": {}})", token).status, 403);
    // The number 1 as a value is refused; the empty data on the next line shows that the route and
    // token are in order.
    EXPECT_EQ(Ask("PUT", self, R"({"data": {"public": {"a": 1}}})", token).status, 400);
    EXPECT_EQ(Ask("PUT", self, R"({"data": {}})", token).status, 200);
    // A very long path has to get an ordinary 404, not a dropped connection.
    EXPECT_EQ(Ask("GET", std::string(8000, 'a'), "", token).status, 404);
}

TEST_F(LocalServer, ItsStateIsPrivateOutlastsARestartAndIsSetAsideWhenDamaged) {
    Start();
    const std::string secret = server->ClientSecret();
    const std::string refreshToken = Register()["refreshToken"];
    const std::string refresh = Signed(secret, {{"refreshToken", refreshToken}});
    // emplace destroys the old server before it builds the new one, so the two never share the
    // file. The refresh request was signed before the restart, so its success shows that both the
    // secret and the session were kept.
    Start();
    EXPECT_EQ(Ask("POST", "sessions/refresh", refresh).status, 200);
    server.reset();

    using std::filesystem::perms;
    const std::filesystem::path file = folder.Path() / "state.sqlite";
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
    // The refresh token must not be found in the file as plain text.
    EXPECT_EQ(ReadFile(file).find(refreshToken), std::string::npos);

    // The content is no database. The server has to start all the same, with a new secret, and
    // keep the damaged file under another name.
    folder.Write("state.sqlite", std::string(4096, 'x'));
    Start();
    EXPECT_NE(server->ClientSecret(), secret);
    EXPECT_TRUE(exists(folder.Path() / "state.sqlite.damaged"));
}

} // namespace
} // namespace Quorvane::LocalBackend
