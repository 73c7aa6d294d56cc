// The asset files and the calendars, asked of the server without the client library.
#include "Engine/Core/Files.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Serialization/Json.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quorvane::LocalBackend {
namespace {

// Asks a server running inside the test for assets and calendars over plain HTTP. The constructor
// signs a registration with the server's own secret and keeps the access token, which Ask sends
// unless a test passes another. Content reads the same asset from disk, so the expected text
// follows the file when it is edited. The server is declared before session and token, so it
// exists by the time the constructor's body asks it.
class ServedContent : public testing::Test {
protected:
    ServedContent() {
        // The signature covers this encoded text, not the JSON, so the very string that is signed
        // must be sent as env.
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        const Json proof = {{"env", environment},
                            {"signature", ToBase64Url(HmacSha256(server.ClientSecret(), environment), Padding::Drop)}};
        session = ParseJson(Ask("POST", "/session/1/apps/tuppence/sessions/register", proof.dump(), "").body);
        token = session["accessToken"];
    }

    HttpResponse Ask(const std::string& method, const std::string& path, const std::string& body = "",
                     std::optional<std::string> accessToken = std::nullopt, std::uint64_t rangeStart = 0) {
        return HttpClient::SendBlocking({.url = server.Url() + path,
                                         .method = method,
                                         .headers = {{"Veltra-Access-Token", accessToken.value_or(token)}},
                                         .body = body,
                                         .rangeStart = rangeStart});
    }

    static std::string Content(const std::string& name) {
        return ReadFile(Testing::SourceFolder() / "assets/backend/assets" / name);
    }

    Server server{{Testing::SourceFolder() / "assets/backend"}};
    Json session;
    std::string token;
};

TEST_F(ServedContent, AFileIsServedWholeOrFromWhereTheRangeAsksAndARefusalIsNeverCut) {
    const std::string file = "/assets/1/apps/tuppence/files/greeting.txt";
    const std::string content = Content("greeting.txt");
    EXPECT_EQ(Ask("GET", file).body, content);
    // A start of 100 leaves out bytes 0 to 99. The header names the last byte by its index, hence
    // size - 1.
    const HttpResponse tail = Ask("GET", file, "", std::nullopt, 100);
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, content.substr(100));
    EXPECT_EQ(tail.Header("Content-Range"), fmt::format("bytes 100-{}/{}", content.size() - 1, content.size()));
    // A start equal to the size leaves no byte to give, which is refused rather than answered with
    // an empty part.
    EXPECT_EQ(Ask("GET", file, "", std::nullopt, content.size()).status, 416);

    // The start of 5 must not shorten the error, whose JSON has to arrive whole to be parsed.
    const HttpResponse refused = Ask("GET", file, "", "guess", 5);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(ParseJson(refused.body)["message"], "The access token is not valid.");

    // With times = 1 the next request uses the fault up, so the one for weekend.json under the
    // same path succeeds.
    server.AddFault("files/", {.cutAfter = 10, .times = 1});
    EXPECT_EQ(Ask("GET", file).result, HttpResult::ConnectionError);
    EXPECT_EQ(Ask("GET", "/assets/1/apps/tuppence/files/levels%2Fweekend.json").body, Content("levels/weekend.json"));
    // Names that climb out of the files folder get the same 404 as the name of a folder inside it.
    for (const char* outside : {"..%2Fconfiguration.json", "..%2F..%2Fbackend%2Fcalendars.json", "levels"})
        EXPECT_EQ(Ask("GET", std::string("/assets/1/apps/tuppence/files/") + outside).status, 404) << outside;
}

TEST_F(ServedContent, TheCatalogAndTheCalendarsNeedTheTokenOfTheirPlayer) {
    const std::string catalog = "/assets/1/apps/tuppence/catalog";
    EXPECT_EQ(Ask("POST", catalog, R"({"names": []})", "guess").status, 401);
    // An empty list asks for everything, here two assets; a name that is not there is left out
    // without an error.
    EXPECT_EQ(ParseJson(Ask("POST", catalog, R"({"names": []})").body)["assets"].size(), 2u);
    const Json one = ParseJson(Ask("POST", catalog, R"({"names": ["greeting.txt", "nowhere"]})").body)["assets"];
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]["hash"], ToHex(Sha256(Content("greeting.txt"))));
    EXPECT_EQ(one[0]["cdnUrl"], server.Url() + "/assets/1/apps/tuppence/files/greeting.txt");

    const std::string events =
        "/eventcalendar/1/apps/tuppence/players/" + session["player"]["id"].get<std::string>() + "/events";
    EXPECT_EQ(Ask("POST", events, "", "guess").status, 401);
    // The token is valid but belongs to another player, so the answer is 403 and not 401.
    EXPECT_EQ(Ask("POST", "/eventcalendar/1/apps/tuppence/players/someone/events").status, 403);
    EXPECT_EQ(ParseJson(Ask("POST", events).body)["calendarId"], "main");
    EXPECT_EQ(ParseJson(Ask("POST", events + "?defaultCalendarId=seasonal").body)["calendarId"], "seasonal");
    EXPECT_EQ(Ask("POST", events + "?defaultCalendarId=none").status, 404);
}

} // namespace
} // namespace Quorvane::LocalBackend
