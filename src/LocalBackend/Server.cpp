#include "LocalBackend/Server.h"

#include "LocalBackend/Private/Saboteur.h"
#include "LocalBackend/Routes/Routes.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace Quorvane::LocalBackend {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodySize = 8 << 20;
constexpr std::size_t Workers = 8;

/// Listens for as long as it exists.
class Listener {
public:
    /// With port 0, on a free one.
    Listener(int port, const httplib::Server::Handler& handler) {
        _server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
        _server.set_payload_max_length(MaxBodySize).set_tcp_nodelay(true);
        // A connection that is kept open ties up a worker, and stopping would have to wait for it.
        _server.set_keep_alive_max_count(1);
        _server.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        // The library's own options would let another process listen on the same port.
        _server.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        _port = port == 0 ? _server.bind_to_any_port(Loopback) : (_server.bind_to_port(Loopback, port) ? port : -1);
        if (_port < 0)
            throw Error("The local backend cannot listen on this machine's loopback address.");
        _thread = std::jthread([this] {
            _server.listen_after_bind();
            _ended = true;
        });
    }

    ~Listener() {
        while (!_server.is_running() && !_ended) // Until then it would not hear the order to stop.
            std::this_thread::yield();
        _server.stop();
    }

    int Port() const { return _port; }

private:
    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _ended = false;
    std::jthread _thread;
};

/// Announces the whole body, sends the first `bytes` of it and drops the connection.
void Cut(httplib::Response& response, std::string body, const std::string& type, std::size_t bytes) {
    const std::size_t length = body.size();
    response.set_content_provider(length, type,
                                  [body = std::move(body), bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), std::min(bytes, body.size()));
                                      return false;
                                  });
}

} // namespace

struct Server::Parts {
    explicit Parts(const ServerOptions& options) : backend(options) {}

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // The library would cut every answer to the range asked for, a refusal's too, and keep its status. The
        // routes that serve ranges do it themselves.
        const_cast<httplib::Request&>(request).ranges.clear();
        const std::string range = request.get_header_value("Range");
        const Fault fault = saboteur.Meet({request.method, request.target, request.body, range});
        response.status = fault.status;
        std::string body = fault.body;
        std::string type = "application/json";
        if (fault.status == 0) {
            const std::lock_guard lock(mutex);
            Reply reply = backend.Handle(request.method, request.target,
                                         request.get_header_value("Veltra-Access-Token"), request.body, range);
            response.status = reply.status;
            body = std::move(reply.body);
            type = std::move(reply.contentType);
            for (const auto& [name, value] : reply.headers)
                response.set_header(name, value);
        }
        if (fault.tamper)
            fault.tamper(body);
        if (fault.cutAfter)
            return Cut(response, std::move(body), type, *fault.cutAfter);
        response.set_content(body, type);
    }

    std::mutex mutex; // Guards the backend.
    Backend backend;
    Saboteur saboteur;
    int port = 0;
    std::optional<Listener> listener;
};

Server::Server(const ServerOptions& options) : _parts(std::make_unique<Parts>(options)) {
    BringUp();
    const std::lock_guard lock(_parts->mutex);
    _parts->backend.SetUrl(Url());
}

Server::~Server() {
    TakeDown();
}

std::string Server::Url() const {
    return fmt::format("http://{}:{}", Loopback, _parts->port);
}

std::string Server::ClientId() const {
    return std::string(Backend::AppId);
}

std::string Server::ClientSecret() const {
    return _parts->backend.Secret();
}

void Server::SetConfiguration(std::string text) {
    const std::lock_guard lock(_parts->mutex);
    _parts->backend.ReplaceContent(ConfigurationFile, std::move(text));
}

void Server::SetConsents(std::string text) {
    const std::lock_guard lock(_parts->mutex);
    _parts->backend.ReplaceContent(ConsentsFile, std::move(text));
}

void Server::SetCatalogue(std::string text) {
    const std::lock_guard lock(_parts->mutex);
    _parts->backend.ReplaceContent(CatalogueFile, std::move(text));
}

void Server::SetBan(const std::string& playerId, std::optional<std::int64_t> until) {
    const std::lock_guard lock(_parts->mutex);
    LocalBackend::SetBan(_parts->backend.State(), playerId, until);
}

void Server::ErasePlayer(const std::string& playerId) {
    const std::lock_guard lock(_parts->mutex);
    LocalBackend::ErasePlayer(_parts->backend.State(), playerId);
}

void Server::RevokeAccessTokens() {
    const std::lock_guard lock(_parts->mutex);
    LocalBackend::RevokeAccessTokens(_parts->backend.State());
}

std::vector<AnalyticsEvent> Server::AnalyticsEvents() const {
    const std::lock_guard lock(_parts->mutex);
    return LocalBackend::AnalyticsEvents(_parts->backend.State());
}

void Server::TakeDown() {
    _parts->saboteur.SetDown(true);
    _parts->listener.reset();
}

void Server::BringUp() {
    if (_parts->listener)
        return;
    _parts->saboteur.SetDown(false);
    _parts->port = _parts->listener.emplace(_parts->port, std::bind_front(&Parts::Answer, _parts.get())).Port();
}

void Server::AddFault(std::string pathPart, Fault fault) {
    _parts->saboteur.Add(std::move(pathPart), std::move(fault));
}

void Server::ClearFaults() {
    _parts->saboteur.Clear();
}

void Server::RecordRequests() {
    _parts->saboteur.StartRecording();
}

std::vector<ReceivedRequest> Server::Received(std::string_view pathPart) const {
    return _parts->saboteur.Received(pathPart);
}

} // namespace Quorvane::LocalBackend
