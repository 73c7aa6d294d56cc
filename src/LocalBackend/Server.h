// The backend that the game talks to when it is given no other: a real HTTP server on a free loopback port, on
// threads of its own. It shares no code with the client library, so that each checks the other. It logs nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::LocalBackend {

struct ServerOptions {
    /// What it serves: assets/backend.
    std::filesystem::path contentFolder;
    /// Where its state is kept. With none, in memory.
    std::filesystem::path dataFolder{};
};

/// What goes wrong with a request. The members act in this order.
struct Fault {
    /// Real seconds.
    double delay = 0;
    /// No answer until the faults are cleared.
    bool silent = false;
    /// Unless 0, the request is not carried out, and is answered with this status and `body`.
    int status = 0;
    std::string body = "{}";
    /// Changes the body of the true answer. Called on a thread of the server.
    std::function<void(std::string& body)> tamper{};
    /// Announces the whole body but sends only this many bytes of it, then drops the connection.
    std::optional<std::size_t> cutAfter{};
    /// How many requests it strikes. With none, all.
    std::optional<int> times{};
};

/// One that the event log took, as it stands there.
struct AnalyticsEvent {
    std::string playerId;
    std::string name;
    /// JSON text of an object.
    std::string parameters;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    /// The Range header, if any.
    std::string range{};
};

class Server {
public:
    /// Listens when it returns. Throws Error when it can have no port or cannot keep its state.
    explicit Server(const ServerOptions& options);
    ~Server();

    std::string Url() const;
    std::string ClientId() const;
    /// Made at the first start, and kept with the state.
    std::string ClientSecret() const;

    /// Serves this text, whatever it holds, in place of the content's configuration.
    void SetConfiguration(std::string text);
    /// The same for the consents.
    void SetConsents(std::string text);
    /// The same for the catalogue, which the receipts are checked against too.
    void SetCatalogue(std::string text);

    // What an operator can do.

    /// Until that moment in Unix milliseconds, or with 0 for good. With no moment the ban is lifted.
    void SetBan(const std::string& playerId, std::optional<std::int64_t> until);
    void ErasePlayer(const std::string& playerId);
    void RevokeAccessTokens();
    /// In the order in which they came, each once.
    std::vector<AnalyticsEvent> AnalyticsEvents() const;

    // For tests.

    /// Refuses connections, until BringUp listens on the same port again.
    void TakeDown();
    void BringUp();
    /// Strikes the requests whose path contains `pathPart`. Of several faults the one added first strikes.
    void AddFault(std::string pathPart, Fault fault);
    /// Also lets the requests go on that are being held up.
    void ClearFaults();
    /// Nothing is recorded until this is called.
    void RecordRequests();
    std::vector<ReceivedRequest> Received(std::string_view pathPart = {}) const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quorvane::LocalBackend
