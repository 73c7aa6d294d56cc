/*
 * Answers the local backend's requests from a table of routes. The constructor opens the state,
 * settles the secret and lets the families of routes fill the table. Handle then takes the first
 * entry that fits the method and path, runs its handler inside a transaction, and turns what is
 * thrown into a Reply with an error status.
 */
#include "LocalBackend/Private/Backend.h"

#include "Engine/Core/Files.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/Url.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "LocalBackend/Routes/Routes.h"

#include <fmt/format.h>

namespace Quorvane::LocalBackend {
namespace {

/// What stands for the pattern's stars, if the path fits it.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view path) {
    const auto wanted = Strings::Split(pattern, '/');
    const auto given = Strings::Split(path, '/');
    if (wanted.size() != given.size())
        return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*")
            arguments.push_back(UnescapeUrlPart(given[i]));
        else if (wanted[i] != given[i])
            return std::nullopt;
    }
    return arguments;
}

// A "message" already among the details is overwritten. The details have to be an object, or null,
// which becomes one.
Json WithMessage(Json details, const std::string& message) {
    details["message"] = message;
    return details;
}

} // namespace

// Text that is not valid UTF-8 is written with replacement characters; by default dump would throw
// on it.
Reply::Reply(const Json& document, int code)
    : status(code), body(document.dump(-1, ' ', false, Json::error_handler_t::replace)) {}

Reply Reply::Bytes(std::string bytes, std::string_view range) {
    Reply reply(Json(), 200);
    reply.contentType = "application/octet-stream";
    const std::size_t size = bytes.size();
    reply.body = std::move(bytes);
    constexpr std::string_view Unit = "bytes=";
    // The unit ends in "=", so a range that also ends in "-" is at least one longer, and the
    // subtraction cannot go below zero.
    const std::optional<std::int64_t> start =
        range.starts_with(Unit) && range.ends_with('-')
            ? ParseInteger<std::int64_t>(range.substr(Unit.size(), range.size() - Unit.size() - 1))
            : std::nullopt;
    if (!start || *start < 0)
        return reply;
    // A negative start is ruled out by now, so the cast keeps the value. Empty content always ends
    // here, which keeps `size - 1` below from wrapping around.
    if (static_cast<std::uint64_t>(*start) >= size) {
        reply.status = 416;
        reply.body.clear();
        reply.headers.emplace_back("Content-Range", fmt::format("bytes */{}", size));
        return reply;
    }
    reply.status = 206;
    reply.body.erase(0, static_cast<std::size_t>(*start));
    reply.headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", *start, size - 1, size));
    return reply;
}

Refusal::Refusal(int status, const std::string& message, Json details)
    : Error(message), reply(WithMessage(std::move(details), message), status) {}

Backend::Backend(const ServerOptions& options)
    : _contentFolder(options.contentFolder),
      _state(options.dataFolder.empty() ? "" : options.dataFolder / "state.sqlite") {
    // The secret and whatever the families do to the state are committed together, so a failure on
    // the way leaves no half-made state behind.
    _state.Transact([this] {
        _state.Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
        // A token is made at each start but dropped when a secret is already stored. The secret in
        // a state file thus lasts across restarts, and signatures made with it can still be
        // checked.
        _state.Run("INSERT OR IGNORE INTO settings VALUES ('secret', ?)", {NewToken()});
        _secret = _state.Find("SELECT value FROM settings WHERE name = 'secret'").value();
        AddPlayerRoutes(*this);
        AddSessionRoutes(*this);
        AddConfigurationRoutes(*this);
        AddStorageRoutes(*this);
        AddAnalyticsRoutes(*this);
        AddContentRoutes(*this);
        AddConsentRoutes(*this);
        AddPrivacyRoutes(*this);
        AddBillingRoutes(*this);
        AddPromotionRoutes(*this);
    });
}

void Backend::Route(std::string method, std::string_view service, std::string_view endpoint, Access access,
                    Handler handler) {
    _routes.push_back(
        {std::move(method), fmt::format("/{}/1/apps/{}/{}", service, AppId, endpoint), access, std::move(handler)});
}

void Backend::RouteAt(std::string method, std::string path, Access access, Handler handler) {
    _routes.push_back({std::move(method), std::move(path), access, std::move(handler)});
}

// The handler captures the Database and not this PlayerRoutes, which may therefore be a
// short-lived local. The references point into the Backend, so it has to stay where it is once
// routes are added.
void PlayerRoutes::operator()(const char* method, std::string_view endpoint,
                              Json (*handle)(Database&, const Call&)) const {
    Database& state = backend.State();
    backend.Route(method, service, endpoint, Access::Player,
                  [&state, handle](const Call& call) { return Reply(handle(state, call)); });
}

void PlayerRoutes::operator()(const char* method, std::string_view endpoint,
                              Json (*handle)(const Backend&, Database&, const Call&)) const {
    const Backend& owner = backend;
    Database& state = backend.State();
    backend.Route(method, service, endpoint, Access::Player,
                  [&owner, &state, handle](const Call& call) { return Reply(handle(owner, state, call)); });
}

Reply Backend::Handle(std::string_view method, std::string_view target, const std::string& accessToken,
                      std::string_view body, std::string_view range) try {
    // "/a?b=1" gives the path "/a" and the query "b=1". Without a "?" both limits fall on the end
    // of the target, leaving the whole as the path and an empty query.
    const std::size_t queryStart = std::min(target.find('?'), target.size());
    const std::string_view path = target.substr(0, queryStart);
    const QueryParameters query = ParseQuery(target.substr(std::min(queryStart + 1, target.size())));
    for (const Entry& route : _routes) {
        // A known path asked for with another method fits no entry and ends in the 404 below.
        const auto arguments = route.method == method ? Match(route.pattern, path) : std::nullopt;
        if (!arguments)
            continue;
        // The reply is handed out only after the commit. If that fails, the exception takes its
        // place and the answer is a 500.
        std::optional<Reply> reply;
        _state.Transact([&] {
            // The token is looked at before the body is parsed, so a player it does not admit is
            // refused whatever the body holds.
            const std::string playerId = route.access == Access::Player ? Authenticate(_state, accessToken) : "";
            const Json document = body.empty() ? Json::object() : ParseJson(body);
            reply = route.handler({JsonReader(document), *arguments, playerId, query, std::string(range)});
        });
        return *reply;
    }
    throw Refusal(404, "There is no such endpoint.");
} catch (const Refusal& refusal) {
    return refusal.reply;
} catch (const DataError& error) {
    return Refusal(400, error.what()).reply;
} catch (const std::exception& error) {
    return Refusal(500, error.what()).reply;
}

std::string Backend::Content(const std::string& name) const {
    if (const auto replaced = _replacedContent.find(name); replaced != _replacedContent.end())
        return replaced->second;
    // A DataError from here would reach Handle as a 400, so it is changed into an Error, which
    // gives 500.
    try {
        return ReadFile(_contentFolder / name);
    } catch (const DataError& error) {
        throw Error(name + " " + error.what()); // The caller is not to blame.
    }
}

std::vector<std::string> Backend::ContentFiles(const std::string& folder) const {
    std::vector<std::string> files;
    const std::filesystem::path root = _contentFolder / folder;
    if (!std::filesystem::is_directory(root))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // Directories are walked in no particular order; sorting makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

std::string Backend::Sign(std::string_view text) const {
    return ToBase64Url(HmacSha256(_secret, text), Padding::Drop);
}

// 32 bytes come to 43 characters of Base64 without padding.
std::string NewToken() {
    return ToBase64Url(SecureRandomBytes(32), Padding::Drop);
}

// This follows the system's clock, so a later call can give a smaller number when that clock is
// set back.
std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Quorvane::LocalBackend
