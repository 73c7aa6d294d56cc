// The player's erasure, the page that says what the backend keeps of them, and the terms.
//
// An erasure is carried out at the first start of the backend after its day has come, or at once by the operator.
// Until then the player can cancel it. Erased, the player is gone with all that refers to them, their refresh token
// included, which the backend then answers with 402.
#include "Engine/Text/Strings.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

constexpr std::int64_t GraceMilliseconds = 7 * 24 * 60 * 60 * 1000LL;

Json ErasureRecord(const Database::Row& row) {
    return {{"state", "SCHEDULED"},
            {"created", std::stoll(row[0])},
            {"lastModified", std::stoll(row[1])},
            {"scheduledErasure", std::stoll(row[2])}};
}

std::optional<Database::Row> FindErasure(Database& state, const std::string& playerId) {
    auto rows = state.Run("SELECT created, modified, scheduled FROM erasures WHERE player = ?", {playerId});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0]));
}

/// A second request leaves the first one's day as it was.
Json Schedule(Database& state, const Call& call) {
    const std::int64_t now = UnixMilliseconds();
    state.Run("INSERT OR IGNORE INTO erasures VALUES (?, ?, ?, ?)", {call.playerId, now, now, now + GraceMilliseconds});
    return ErasureRecord(FindErasure(state, call.playerId).value());
}

Json Read(Database& state, const Call& call) {
    const auto row = FindErasure(state, call.playerId);
    if (!row)
        throw Refusal(404, "No erasure is scheduled.");
    return ErasureRecord(*row);
}

Json Cancel(Database& state, const Call& call) {
    if (!FindErasure(state, call.playerId))
        throw Refusal(404, "No erasure is scheduled.");
    state.Run("DELETE FROM erasures WHERE player = ?", {call.playerId});
    return Json::object();
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

Reply Page(const std::string& playerId) {
    Reply reply(Json(), 200);
    reply.contentType = "text/html; charset=utf-8";
    reply.body = Strings::ReplaceAll(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Your data</title></head><body>
<h1>Your data</h1>
<p>This game's backend runs on your own computer. It sends nothing to anyone else, and no third party receives
anything of you.</p>
<ul>
<li>Your player id, <code>{id}</code>, with your answers to the consents, in the backend's state,
<code>backend/state.sqlite</code> in the game's data folder.</li>
<li>Your progress in the game, in the game's data folder.</li>
<li>The analytics events of your play, in the backend's state and in the files of <code>analytics/</code> in the
game's data folder.</li>
</ul>
<p>You can ask in the game for the backend to erase what it keeps of you. It does so when it first starts seven days
later, unless you cancel first. What the game keeps in its data folder stays until you delete the folder.</p>
</body></html>
)",
                                     "{id}", EscapeHtml(playerId));
    return reply;
}

/// The terms, in German when the query asks for it and in English otherwise. The privacy and options consents link
/// to their parts of it.
Reply TermsPage(const Call& call) {
    const auto locale = std::ranges::find(call.query, std::string("locale"), &QueryParameters::value_type::first);
    const bool german = locale != call.query.end() && locale->second.starts_with("de");
    Reply reply(Json(), 200);
    reply.contentType = "text/html; charset=utf-8";
    reply.body = german ? R"(<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Nutzungsbedingungen</title></head><body>
<h1>Nutzungsbedingungen</h1>
<p>Tuppence ist ein Spiel. Du darfst es spielen, solange du es nicht benutzt, um anderen zu schaden.</p>
<h2 id="privacy">Deine Daten</h2>
<p>Das Backend dieses Spiels läuft auf deinem eigenen Computer. Es schickt niemandem etwas, und kein Dritter erhält
etwas von dir.</p>
<ul>
<li>Deine Spieler-ID und deine Antworten auf die Zustimmungen: im Zustand des Backends, <code>backend/state.sqlite</code>
im Datenordner des Spiels.</li>
<li>Dein Fortschritt und deine Einstellungen: im Datenordner des Spiels.</li>
<li>Die Ereignisse deines Spiels: im Zustand des Backends und in den Dateien von <code>analytics/</code> im
Datenordner.</li>
</ul>
<p>Du kannst im Spiel verlangen, dass das Backend löscht, was es über dich speichert. Es tut das bei seinem ersten
Start sieben Tage später, wenn du nicht vorher abbrichst. Was das Spiel in seinem Datenordner hat, bleibt, bis du den
Ordner löschst.</p>
<h2 id="purchases">Deine Käufe</h2>
<p>Der Laden dieses Spiels ist nachgebildet: Ein Kauf kostet nichts, und es wird kein Geld abgebucht.</p>
<ul>
<li>Die Belege deiner Käufe bewahrt der Laden in <code>store-purchases.json</code> im Datenordner des Spiels auf.</li>
<li>Das Spiel schickt jeden Beleg an das Backend und sonst an niemanden. Das Backend schreibt dir jeden Beleg einmal
gut, auch wenn er öfter kommt, etwa nach einem Kauf, dessen Ende das Spiel nicht mehr erlebt hat. Es bewahrt den Kauf
in seinem Zustand auf und von dem Token, das den Beleg beweist, nur einen Hash.</li>
</ul>
<h2 id="options">Deine Wahl</h2>
<p>Deine Antworten bewahrt das Backend auf. Fragt das Spiel erneut, ersetzt deine neue Antwort die alte.</p>
</body></html>
)"
                        : R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Terms of service</title></head><body>
<h1>Terms of service</h1>
<p>Tuppence is a game. You may play it for as long as you do not use it to harm others.</p>
<h2 id="privacy">Your data</h2>
<p>This game's backend runs on your own computer. It sends nothing to anyone else, and no third party receives
anything of you.</p>
<ul>
<li>Your player id and your answers to the consents: in the backend's state, <code>backend/state.sqlite</code> in the
game's data folder.</li>
<li>Your progress and your settings: in the game's data folder.</li>
<li>The events of your play: in the backend's state and in the files of <code>analytics/</code> in the data folder.</li>
</ul>
<p>You can ask in the game for the backend to erase what it keeps of you. It does so when it first starts seven days
later, unless you cancel first. What the game keeps in its data folder stays until you delete the folder.</p>
<h2 id="purchases">Your purchases</h2>
<p>This game's store is simulated: a purchase costs nothing, and no money is charged.</p>
<ul>
<li>The store keeps the receipts of your purchases in <code>store-purchases.json</code> in the game's data folder.</li>
<li>The game sends each receipt to the backend and to no one else. The backend credits you with each receipt once,
however often it comes, for instance after a purchase whose end the game did not live to see. It keeps the purchase in
its state, and of the token that proves the receipt only a hash.</li>
</ul>
<h2 id="options">Your choices</h2>
<p>The backend keeps your answers. When the game asks again, your new answer takes the place of the old one.</p>
</body></html>
)";
    return reply;
}

/// The token comes in the query, since a browser opens the page and sends no header of the game's.
Reply PrivacyPage(Database& state, const Call& call) {
    const auto token = std::ranges::find(call.query, std::string("token"), &QueryParameters::value_type::first);
    if (token == call.query.end())
        throw Refusal(401, "The access token is missing.");
    return Page(Authenticate(state, token->second));
}

} // namespace

void AddPrivacyRoutes(Backend& backend) {
    Database& state = backend.State();
    state.Run(R"(CREATE TABLE IF NOT EXISTS erasures (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
        created INTEGER NOT NULL,
        modified INTEGER NOT NULL,
        scheduled INTEGER NOT NULL))");
    for (const Database::Row& due : state.Run("SELECT player FROM erasures WHERE scheduled <= ?", {UnixMilliseconds()}))
        ErasePlayer(state, due[0]);

    const PlayerRoutes add{backend, "erasure"};
    add("PUT", "player/erase", Schedule);
    add("GET", "player", Read);
    add("PUT", "player/cancel", Cancel);
    backend.RouteAt("GET", "/privacyweb/index.html", Access::Open, std::bind_front(PrivacyPage, std::ref(state)));
    backend.RouteAt("GET", "/terms/index.html", Access::Open, TermsPage);
}

} // namespace Quorvane::LocalBackend
