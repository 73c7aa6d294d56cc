// The event log of the server, asked without the client library.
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

// Starts a server on a temporary data folder, registers a player over HTTP and posts batches of
// events with that player's token. What was kept is then read straight from the server object, not
// through a route.
class EventRoute : public testing::Test {
protected:
    HttpResponse Ask(const std::string& endpoint, const std::string& body, const std::string& token) {
        return HttpClient::SendBlocking({.url = server.Url() + endpoint,
                                         .method = "POST",
                                         .headers = {{"Veltra-Access-Token", token}},
                                         .body = body});
    }

    /// Gives the new player's id and access token.
    std::pair<std::string, std::string> Register() {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        // The signature is taken over the encoded text, not over the JSON inside it, so the same
        // string must go into both fields.
        const Json body{{"env", environment},
                        {"signature", ToBase64Url(HmacSha256(server.ClientSecret(), environment), Padding::Drop)}};
        const Json session = ParseJson(Ask("/session/1/apps/tuppence/sessions/register", body.dump(), "").body);
        return {session["player"]["id"], session["accessToken"]};
    }

    int Send(const std::vector<Json>& events, const std::string& token) {
        return Ask("/analytics/1/apps/tuppence/events", Json{{"events", events}}.dump(), token).status;
    }

    // The name follows from the id, \"1\" becoming \"e1\", so a kept event can be traced to the
    // one sent. Parameters default to an empty object, because null would be a different value.
    static Json Event(const std::string& id, const Json& parameters = Json::object()) {
        return {{"id", id}, {"name", "e" + id}, {"time", 1}, {"parameters", parameters}};
    }

    // Declared before the server, so that it is created first and removed only after the server is
    // gone.
    Testing::TemporaryFolder folder;
    Server server{{Testing::SourceFolder() / "assets/backend", folder.Path()}};
};

TEST_F(EventRoute, KeepsEachEventOnceForItsPlayerAndRefusesWhatItCannotTake) {
    const auto [player, token] = Register();
    EXPECT_EQ(Send({Event("1")}, "guess"), 401);
    // Event 3 carries an array where an object belongs. That refuses the whole batch, so the
    // well-formed event 2 is lost with it.
    EXPECT_EQ(Send({Event("2"), Event("3", Json::array())}, token), 400);
    EXPECT_EQ(Send({Event("4", {{"a", 1}})}, token), 200);
    // Event 4 comes again, now without parameters. The copy is dropped and the request still
    // succeeds, so the first version with a = 1 stays and only event 5 is added.
    EXPECT_EQ(Send({Event("4"), Event("5")}, token), 200); // The answer to the first was lost.

    const std::vector<AnalyticsEvent> events = server.AnalyticsEvents();
    ASSERT_EQ(events.size(), 2u) << "Nothing of a refused batch is kept.";
    EXPECT_EQ(events[0].name, "e4");
    EXPECT_EQ(events[0].parameters, R"({"a":1})");
    EXPECT_EQ(events[1].name, "e5");
    EXPECT_EQ(events[0].playerId, player);
}

} // namespace
} // namespace Quorvane::LocalBackend
