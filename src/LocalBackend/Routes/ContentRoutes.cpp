// What the content folder offers besides the configuration: the files below its asset folder, each named by its path
// there, and the event calendars, of which the first is the default.
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "LocalBackend/Routes/Routes.h"

#include <fmt/format.h>

namespace Quorvane::LocalBackend {
namespace {

std::string AssetPath(const std::string& name) {
    return std::string(AssetFolder) + "/" + name;
}

// The file clock's epoch depends on the platform, so the time is converted to the system clock
// before it is counted in seconds since 1970.
std::int64_t ModifiedSeconds(const std::filesystem::path& file) {
    using namespace std::chrono;
    const auto written = file_clock::to_sys(std::filesystem::last_write_time(file));
    return duration_cast<seconds>(written.time_since_epoch()).count();
}

Json CatalogEntry(const Backend& backend, const std::string& name) {
    // The file is read whole for each entry, so hash and size describe the same bytes.
    const std::string bytes = backend.Content(AssetPath(name));
    // The name is escaped in the URL only; `name` keeps the form that a client must send to ask
    // for it.
    return {{"name", name},
            {"hash", ToHex(Sha256(bytes))},
            {"cdnUrl", fmt::format("{}/assets/1/apps/{}/files/{}", backend.Url(), Backend::AppId, EscapeUrlPart(name))},
            {"size", bytes.size()},
            {"modified", ModifiedSeconds(backend.ContentFolder() / AssetPath(name))}};
}

/// Of the names asked for, or of all when none are.
Json Catalog(const Backend& backend, const JsonReader& body) {
    std::vector<std::string> wanted;
    for (const JsonReader& name : body.Member("names").Elements())
        wanted.push_back(name.AsString());
    Json assets = Json::array();
    // Going through the files, not the names, leaves out a name that has no file and lists one
    // asked for twice just once.
    for (const std::string& name : backend.ContentFiles(AssetFolder)) {
        if (wanted.empty() || std::ranges::find(wanted, name) != wanted.end())
            assets.push_back(CatalogEntry(backend, name));
    }
    return {{"assets", assets}};
}

Json Calendar(const Backend& backend, const Call& call) {
    // Called for its check alone: it refuses with 403 when the path names another player.
    Self(call);
    const Json calendars = ParseJson(backend.Content(CalendarFile));
    const auto asked = std::ranges::find(call.query, "defaultCalendarId", &QueryParameters::value_type::first);
    // Without the parameter the first calendar is taken. In an empty list `begin()` equals
    // `end()`, so that case ends in the 404 below too.
    const auto found =
        asked == call.query.end() ? calendars.begin() : std::ranges::find_if(calendars, [&](const Json& calendar) {
            return calendar.value("calendarId", "") == asked->second;
        });
    if (found == calendars.end())
        throw Refusal(404, "There is no such calendar.");
    return *found;
}

} // namespace

void AddContentRoutes(Backend& backend) {
    backend.Route("POST", "assets", "catalog", Access::Player,
                  [&backend](const Call& call) { return Catalog(backend, call.body); });
    backend.Route("GET", "assets", "files/*", Access::Player, [&backend](const Call& call) {
        const std::vector<std::string> files = backend.ContentFiles(AssetFolder);
        // The name must be in the folder's listing before it becomes part of a path; any other
        // gets 404 and is not read.
        if (std::ranges::find(files, call.arguments.at(0)) == files.end())
            throw Refusal(404, "There is no such asset.");
        return Reply::Bytes(backend.Content(AssetPath(call.arguments.at(0))), call.range);
    });
    backend.Route("POST", "eventcalendar", "players/*/events", Access::Player,
                  [&backend](const Call& call) { return Reply(Calendar(backend, call)); });
}

} // namespace Quorvane::LocalBackend
