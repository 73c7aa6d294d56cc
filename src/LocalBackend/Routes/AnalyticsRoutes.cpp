/*
 * Stores the events that players send, one row each, and reads them back for whoever inspects the
 * state. The database numbers the rows as they come in, and that number, not the client's own
 * time, sets the order of reading.
 */
#include "Engine/Serialization/Mapping.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {

// A client sends an event again when it did not hear that it arrived, so an id that is known is passed over.
void AddAnalyticsRoutes(Backend& backend) {
    backend.State().Run(R"(CREATE TABLE IF NOT EXISTS events (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT NOT NULL UNIQUE,
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        time INTEGER NOT NULL,
        parameters TEXT NOT NULL))");

    backend.Route("POST", "analytics", "events", Access::Player, [&backend](const Call& call) {
        int accepted = 0;
        for (const JsonReader& event : call.body.Member("events").Elements()) {
            const JsonReader parameters = event.Member("parameters");
            // The parameters are stored as plain text and not looked into again, so their shape is
            // checked here.
            if (!parameters.IsObject())
                parameters.Fail("expected an object");
            backend.State().Run(
                "INSERT OR IGNORE INTO events (id, player, name, time, parameters) VALUES (?, ?, ?, ?, ?)",
                {event.Member("id").AsString(), call.playerId, event.Member("name").AsString(),
                 ReadValue<std::int64_t>(event.Member("time")), ToJsonText(parameters.Document())});
            // A known id counts as well: three events, one of them stored before, add two rows and
            // answer 3.
            ++accepted;
        }
        return Json{{"accepted", accepted}};
    });
}

std::vector<AnalyticsEvent> AnalyticsEvents(Database& state) {
    std::vector<AnalyticsEvent> events;
    for (Database::Row& row : state.Run("SELECT player, name, parameters FROM events ORDER BY arrival"))
        events.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return events;
}

} // namespace Quorvane::LocalBackend
