/*
 * Keeps the players and their identities on outside networks, and answers the session calls about
 * them. Credentials are first reduced to an identity, which the networks table ties to one player;
 * a player in turn has at most one identity per network. Calls that change a player check the
 * path's id against the caller and answer with the record as it then stands. Self and the ban
 * functions also serve code outside the session calls.
 */
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

struct Network {
    std::string_view type;
    std::string_view idMember;
    /// What a query calls its ids, if players can be looked up by them.
    std::string_view queryType;
};

constexpr std::array<Network, 8> Networks{{
    {"facebook", "facebookNetworkId", "FACEBOOK_ID"},
    {"gamecenter", "gameCenterNetworkId", "GAMECENTER_ID"},
    {"dummy", "dummyNetworkId", "DUMMY_ID"},
    {"veltraid", "veltraNetworkId", ""},
    {"google", "googleNetworkId", ""},
    {"googleplaygames", "googlePlayGamesNetworkId", ""},
    {"signinwithapple", "signInWithAppleNetworkId", ""},
    {"steam", "steamNetworkId", ""},
}};

// Searches by whichever member is given, so one table serves both stored types and query types.
// The check for an empty name is needed because five networks have an empty `queryType`: without
// it, "" would find the first of them.
const Network& NetworkWith(std::string_view Network::* member, std::string_view name) {
    const auto found = std::ranges::find(Networks, name, member);
    if (name.empty() || found == Networks.end())
        throw Refusal(400, "There is no such network.");
    return *found;
}

struct Identity {
    std::string type;
    std::string id;
};

// No outside network is asked: any credentials are good. Other players see the id, so it must not give them away.
Identity IdentityOf(const JsonReader& network) {
    const std::string type(NetworkWith(&Network::type, network.Member("type").AsString()).type);
    const std::string& credentials = network.Member("credentials").AsString();
    // All empty credentials would give one and the same identity, and so one shared player.
    if (credentials.empty())
        throw Refusal(400, "The credentials are empty.");
    // The same credentials give the same hash, which is how a returning player is found. Only
    // "dummy" keeps them as they are.
    return {type, type == "dummy" ? credentials : ToHex(Sha256(credentials))};
}

std::optional<std::string> OwnerOf(Database& state, const Identity& identity) {
    return state.Find("SELECT player FROM networks WHERE type = ? AND id = ?", {identity.type, identity.id});
}

Json Query(Database& state, const Call& call) {
    const std::string& type = call.body.Member("type").AsString();
    Json players = Json::object();
    for (const JsonReader& value : call.body.Member("values").Elements()) {
        const std::string& id = value.AsString();
        // For a network the value is the stored id, as a player's record shows it, not the
        // credentials.
        const auto playerId = type == "ID"
                                  ? state.Find("SELECT id FROM players WHERE id = ?", {id})
                                  : OwnerOf(state, {std::string(NetworkWith(&Network::queryType, type).type), id});
        // An unknown id is left out of the answer, not refused.
        if (!playerId)
            continue;
        Json record = PlayerRecord(state, *playerId);
        record.erase("customerId");
        // Birthday, gender and private data are dropped here, since the caller may be another
        // player.
        record["data"] = Json{{"public", record["data"].value("public", Json::object())}};
        // The key is the id that was asked for, which for a network differs from the record's own
        // `id`.
        players[id] = record;
    }
    return {{"players", players}};
}

Json CheckNetwork(Database& state, const Call& call) {
    return {{"playerId", PlayerOfNetwork(state, call.body)}};
}

Json AddNetwork(Database& state, const Call& call) {
    const std::string& playerId = Self(call);
    const Identity identity = IdentityOf(call.body);
    // This must come before the insert: the table allows one identity per player and type, so
    // REPLACE would silently drop a different one. Linking the same identity again passes.
    const auto linked = state.Find("SELECT id FROM networks WHERE player = ? AND type = ?", {playerId, identity.type});
    if (linked && linked != identity.id)
        throw Refusal(422, "The player has another identity on that network.");
    // An identity without an owner counts as the caller's own. `acquireNetworkIfUsed` is read only
    // when another player has it.
    if (OwnerOf(state, identity).value_or(playerId) != playerId && !call.body.Member("acquireNetworkIfUsed").AsBool())
        throw Refusal(409, "The identity belongs to another player.");
    // When the identity is taken over, REPLACE removes the other player's row, so it never has two
    // owners.
    state.Run("INSERT OR REPLACE INTO networks VALUES (?, ?, ?)", {identity.type, identity.id, playerId});
    return PlayerRecord(state, playerId);
}

Json RemoveNetwork(Database& state, const Call& call) {
    // RETURNING lets one statement both delete the link and tell whether there was one.
    if (!state.Find("DELETE FROM networks WHERE player = ? AND type = ? RETURNING id",
                    {Self(call), call.arguments.at(1)}))
        throw Refusal(404, "The player has no identity on that network.");
    return PlayerRecord(state, call.playerId);
}

// The new data replaces the old as a whole: a call with only "gender" loses an earlier birthday
// and all public entries. Other names are ignored.
Json SetData(Database& state, const Call& call) {
    // Only what every client can read back is kept.
    Json data = Json::object();
    for (const auto& [name, member] : call.body.Member("data").Members()) {
        if (name == "birthday" || name == "gender") {
            data[std::string(name)] = member.AsString();
        } else if (name == "public" || name == "private") {
            for (const auto& [key, value] : member.Members())
                data[std::string(name)][std::string(key)] = value.AsString();
        }
    }
    state.Run("UPDATE players SET data = ? WHERE id = ?", {data.dump(), Self(call)});
    return PlayerRecord(state, call.playerId);
}

} // namespace

// Fits only routes whose first "*" is the player's id.
const std::string& Self(const Call& call) {
    if (call.arguments.at(0) != call.playerId)
        throw Refusal(403, "That is another player.");
    return call.playerId;
}

void AddPlayerRoutes(Backend& backend) {
    Database& state = backend.State();
    state.Run(R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        customer TEXT NOT NULL,
        created INTEGER NOT NULL,
        data TEXT NOT NULL DEFAULT '{}',
        banned_until INTEGER))");
    state.Run(R"(CREATE TABLE IF NOT EXISTS networks (
        type TEXT NOT NULL,
        id TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        PRIMARY KEY (type, id),
        UNIQUE (player, type)))");

    const PlayerRoutes add{backend, "session"};
    add("POST", "players/query", Query);
    add("POST", "networks/check", CheckNetwork);
    add("POST", "players/*/networks", AddNetwork);
    add("DELETE", "players/*/networks/*", RemoveNetwork);
    add("PUT", "players/*", SetData);
}

std::string CreatePlayer(Database& state) {
    std::string id = NewUuid();
    state.Run("INSERT INTO players (id, customer, created) VALUES (?, ?, ?)", {id, NewUuid(), UnixMilliseconds()});
    return id;
}

// Only the player's row is named. Rows that refer to it go by ON DELETE CASCADE, which SQLite
// applies when foreign keys are enabled on the connection.
void ErasePlayer(Database& state, const std::string& playerId) {
    state.Run("DELETE FROM players WHERE id = ?", {playerId});
}

// The player must exist, as `at(0)` throws on an empty result. Each linked network adds a member
// of its own, such as "steamNetworkId".
Json PlayerRecord(Database& state, const std::string& playerId) {
    const Database::Row player =
        state.Run("SELECT customer, created, data FROM players WHERE id = ?", {playerId}).at(0);
    Json record{{"id", playerId}, {"customerId", player[0]}, {"migrated", false}, {"created", std::stoll(player[1])}};
    for (const Database::Row& network : state.Run("SELECT type, id FROM networks WHERE player = ?", {playerId}))
        record[std::string(NetworkWith(&Network::type, network[0]).idMember)] = network[1];
    record["data"] = ParseJson(player[2]);
    return record;
}

std::string PlayerOfNetwork(Database& state, const JsonReader& network) {
    const auto playerId = OwnerOf(state, IdentityOf(network));
    if (!playerId)
        throw Refusal(404, "No player has that identity.");
    return *playerId;
}

// No value lifts the ban, 0 bans without end, and any other value is the end in Unix milliseconds.
void SetBan(Database& state, const std::string& playerId, std::optional<std::int64_t> until) {
    state.Run("UPDATE players SET banned_until = ? WHERE id = ?",
              {until ? Database::Value(*until) : nullptr, playerId});
}

void RefuseIfBanned(Database& state, const std::string& playerId) {
    // A null matches neither comparison, so a player without a ban gives no row. An end of 1000 no
    // longer matches at 2000, so a ban that has run out needs no clearing.
    const auto bans =
        state.Run("SELECT banned_until, customer FROM players WHERE id = ? AND (banned_until = 0 OR banned_until > ?)",
                  {playerId, UnixMilliseconds()});
    if (bans.empty())
        return;
    throw Refusal(460, "The player is banned.",
                  {{"reasonCode", "banned"},
                   {"bannedUntil", std::stoll(bans[0][0])},
                   {"playerId", playerId},
                   {"customerId", bans[0][1]}});
}

} // namespace Quorvane::LocalBackend
