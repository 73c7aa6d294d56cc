// Tokens are kept as their hashes. A refresh token is never replaced, so an answer that is lost on the way cannot
// lock its player out.
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

constexpr std::int64_t AccessTokenSeconds = 24 * 60 * 60;

std::string HashOf(const std::string& token) {
    return ToHex(Sha256(token));
}

void CheckSignature(const Backend& backend, const JsonReader& body) {
    const std::string& encoded = body.Member("env").AsString();
    if (!ConstantTimeEquals(backend.Sign(encoded), body.Member("signature").AsString()))
        throw Refusal(401, "The signature does not match.");
    const Json environment = ParseJson(FromBase64Url(encoded).value_or(""));
    if (JsonReader(environment).Member("app").Member("appId").AsString() != Backend::AppId)
        throw Refusal(403, "The environment is another app's.");
}

std::string IssueRefreshToken(Database& state, const std::string& playerId) {
    std::string token = NewToken();
    state.Run("INSERT INTO refresh_tokens VALUES (?, ?)", {HashOf(token), playerId});
    return token;
}

Json OpenSession(Backend& backend, const std::string& playerId, const std::string& refreshToken) {
    Database& state = backend.State();
    RefuseIfBanned(state, playerId);
    const std::int64_t now = UnixMilliseconds() / 1000;
    const std::string accessToken = NewToken();
    state.Run("DELETE FROM sessions WHERE expires <= ?", {now});
    const auto id = state.Find("INSERT INTO sessions (token, player, expires) VALUES (?, ?, ?) RETURNING id",
                               {HashOf(accessToken), playerId, now + AccessTokenSeconds});
    return {{"accessToken", accessToken},
            {"accessTokenExpiresIn", AccessTokenSeconds},
            {"refreshToken", refreshToken},
            {"sessionId", std::stoull(id.value())},
            {"player", PlayerRecord(state, playerId)},
            {"timeSeconds", now},
            {"timeSignature", backend.Sign(std::to_string(now))},
            {"sdkConfiguration", Json::object()}};
}

Json Register(Backend& backend, const JsonReader&) {
    const std::string playerId = CreatePlayer(backend.State());
    return OpenSession(backend, playerId, IssueRefreshToken(backend.State(), playerId));
}

Json Refresh(Backend& backend, const JsonReader& body) {
    const std::string& token = body.Member("refreshToken").AsString();
    const auto playerId = backend.State().Find("SELECT player FROM refresh_tokens WHERE token = ?", {HashOf(token)});
    if (!playerId) // The one refusal upon which the game registers anew.
        throw Refusal(402, "The refresh token is unknown.");
    return OpenSession(backend, *playerId, token);
}

Json Login(Backend& backend, const JsonReader& body) {
    const std::string playerId = PlayerOfNetwork(backend.State(), body.Member("network"));
    return OpenSession(backend, playerId, IssueRefreshToken(backend.State(), playerId));
}

} // namespace

void AddSessionRoutes(Backend& backend) {
    backend.State().Run(R"(CREATE TABLE IF NOT EXISTS refresh_tokens (
        token TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE))");
    backend.State().Run(R"(CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token TEXT NOT NULL UNIQUE,
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        expires INTEGER NOT NULL))");

    const auto add = [&](std::string_view endpoint, Json (*open)(Backend&, const JsonReader&)) {
        backend.Route("POST", "session", endpoint, Access::Open, [&backend, open](const Call& call) {
            CheckSignature(backend, call.body);
            return open(backend, call.body);
        });
    };
    add("sessions/register", Register);
    add("sessions/refresh", Refresh);
    add("sessions/login", Login);
}

std::string Authenticate(Database& state, const std::string& accessToken) {
    const auto playerId = state.Find("SELECT player FROM sessions WHERE token = ? AND expires > ?",
                                     {HashOf(accessToken), UnixMilliseconds() / 1000});
    if (!playerId)
        throw Refusal(401, "The access token is not valid.");
    RefuseIfBanned(state, *playerId);
    return *playerId;
}

void RevokeAccessTokens(Database& state) {
    state.Run("DELETE FROM sessions");
}

} // namespace Quorvane::LocalBackend
