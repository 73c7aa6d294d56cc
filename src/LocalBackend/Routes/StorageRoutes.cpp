#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

// Each write raises a value's version by one. A write names the version that its client last saw, 0 for none, and
// is refused with the value that the backend holds when that is another, unless it is forced.

const std::string& KeyOf(const std::string& key) {
    if (key.empty())
        throw Refusal(400, "The key is empty.");
    return key;
}

/// Value, mode and version, if the player has a value under the key.
std::optional<Database::Row> Find(Database& state, const std::string& playerId, const std::string& key) {
    auto rows = state.Run("SELECT value, mode, version FROM storage WHERE player = ? AND key = ?", {playerId, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0]));
}

Json Record(const Database::Row& row) {
    return {{"value", row[0]}, {"mode", row[1]}, {"version", std::stoll(row[2])}};
}

Json Get(Database& state, const Call& call) {
    const auto row = Find(state, call.playerId, KeyOf(call.arguments.at(0)));
    if (!row)
        throw Refusal(404, "There is no value under that key.");
    return Record(*row);
}

Json Set(Database& state, const Call& call) {
    const std::string& key = KeyOf(call.arguments.at(0));
    const std::string& value = call.body.Member("value").AsString();
    const std::string& mode = call.body.Member("mode").AsString();
    if (mode != "SDKv1" && mode != "SDKv2")
        throw Refusal(400, "There is no such upload mode.");
    const auto seen = call.body.FindMember("version");
    const auto force = call.body.FindMember("force");

    const auto row = Find(state, call.playerId, key);
    const std::int64_t version = row ? std::stoll((*row)[2]) : 0;
    if ((seen ? seen->AsInteger(0, INT64_MAX) : 0) != version && !(force && force->AsBool()))
        throw Refusal(409, "The value has changed since it was read.", row ? Record(*row) : Json{{"value", ""}});
    state.Run("INSERT OR REPLACE INTO storage VALUES (?, ?, ?, ?, ?)", {call.playerId, key, value, mode, version + 1});
    return {{"version", version + 1}};
}

/// Every account that is a player, with an empty value when it has none under the key.
Json Query(Database& state, const Call& call) {
    const std::string& key = KeyOf(call.body.Member("key").AsString());
    Json values = Json::object();
    for (const JsonReader& account : call.body.Member("accounts").Elements()) {
        const std::string& id = account.AsString();
        if (!state.Find("SELECT id FROM players WHERE id = ?", {id}))
            continue;
        const auto row = Find(state, id, key);
        values[id] = row ? Record(*row) : Json{{"value", ""}, {"mode", "SDKv1"}, {"version", 0}};
    }
    return {{"values", values}};
}

} // namespace

void AddStorageRoutes(Backend& backend) {
    Database& state = backend.State();
    state.Run(R"(CREATE TABLE IF NOT EXISTS storage (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        mode TEXT NOT NULL,
        version INTEGER NOT NULL,
        PRIMARY KEY (player, key)))");

    const PlayerRoutes add{backend, "storage"};
    add("GET", "values/*", Get);
    add("PUT", "values/*", Set);
    add("POST", "values/query", Query);
}

} // namespace Quorvane::LocalBackend
