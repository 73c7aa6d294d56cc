// What the families of routes are built on: the state, the content, the secret, and the table of routes.
//
// Calls are handled one at a time, each in a transaction of its own. A handler ends a call early by throwing a
// Refusal; a DataError, as from a body of the wrong shape, is answered with 400. Either way its changes are undone.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Http/HttpMessages.h"
#include "Engine/Http/Url.h"
#include "Engine/Serialization/JsonReader.h"
#include "LocalBackend/Private/Database.h"
#include "LocalBackend/Server.h"

#include <nlohmann/json.hpp>

namespace Quorvane::LocalBackend {

struct Call {
    /// An empty object when the request has none.
    JsonReader body;
    /// What stood for each "*" of the route, unescaped.
    std::vector<std::string> arguments;
    /// The owner of the access token. Empty on an open route.
    std::string playerId;
    QueryParameters query{};
    /// The header as it was sent, or empty.
    std::string range{};
};

struct Reply {
    Reply(const Json& document, int code = 200);
    /// Raw bytes, or the part of them from where "bytes=N-" asks. Any other range is answered with them all.
    static Reply Bytes(std::string bytes, std::string_view range);

    int status;
    std::string body;
    std::string contentType = "application/json";
    HttpHeaders headers{};
};

class Refusal : public Error {
public:
    Refusal(int status, const std::string& message, Json details = Json::object());

    Reply reply;
};

enum class Access { Open, Player };

class Backend {
public:
    using Handler = std::function<Reply(const Call&)>;

    static constexpr std::string_view AppId = "tuppence";

    explicit Backend(const ServerOptions& options);

    /// `endpoint` lies below /`service`/1/apps/<app id>/, and "*" in it stands for any one segment.
    void Route(std::string method, std::string_view service, std::string_view endpoint, Access access, Handler handler);
    /// For a page outside the services, such as one that a browser opens.
    void RouteAt(std::string method, std::string path, Access access, Handler handler);
    /// `target` is the path and query as they were sent.
    Reply Handle(std::string_view method, std::string_view target, const std::string& accessToken,
                 std::string_view body, std::string_view range = {});

    /// Where it is reached, once it listens.
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }

    Database& State() { return _state; }
    /// A file of the content folder, read anew for each call.
    std::string Content(const std::string& name) const;
    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    /// The files below a folder of the content, as paths relative to it.
    std::vector<std::string> ContentFiles(const std::string& folder) const;
    void ReplaceContent(const std::string& name, std::string text) { _replacedContent[name] = std::move(text); }

    const std::string& Secret() const { return _secret; }
    std::string Sign(std::string_view text) const;

private:
    struct Entry {
        std::string method;
        std::string pattern;
        Access access;
        Handler handler;
    };

    std::filesystem::path _contentFolder;
    std::map<std::string, std::string> _replacedContent;
    Database _state;
    std::string _secret;
    std::string _url;
    std::vector<Entry> _routes;
};

/// Adds one family's player routes, each answered by a function that gives a document:
///
///   const PlayerRoutes add{backend, "storage"};
///   add("GET", "values/*", Get);
struct PlayerRoutes {
    Backend& backend;
    std::string_view service;

    void operator()(const char* method, std::string_view endpoint, Json (*handle)(Database&, const Call&)) const;
    void operator()(const char* method, std::string_view endpoint,
                    Json (*handle)(const Backend&, Database&, const Call&)) const;
};

/// 256 random bits, fit for a header.
std::string NewToken();
std::int64_t UnixMilliseconds();

} // namespace Quorvane::LocalBackend
