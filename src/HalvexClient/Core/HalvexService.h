// The base of every object that talks to the backend on behalf of a session. An operation is a few lines:
//
//   Require(onSuccess, onFailure);
//   Send({"storage", "1", "values", body}, [=](Response& response) { ... });
//
// Sending adds the address and the session's headers, renews an access token that has run out, and turns the end of
// the session into a response. No callback runs inside the call that caused it, or after its object was disposed.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tasks/Task.h"
#include "HalvexClient/Core/Request.h"

namespace Quorvane {
class HttpClient;
}

namespace Quorvane::Veltra::Halvex {

class Session;

class HalvexService : public Object {
public:
    /// Before the session is let go, whose end would otherwise resume this object's requests.
    ~HalvexService() override { Dispose(); }

    /// Aborts the pending requests. Every operation then throws DisposedError.
    void Dispose() { Retire(); }

protected:
    /// Keeps the session in memory, though not from being disposed. Throws ArgumentError when there is none.
    explicit HalvexService(std::shared_ptr<Session> session);
    /// For the session itself and for what it owns.
    HalvexService();
    void BindTo(Session& session);

    /// Empty once the session has been disposed.
    const Handle<Session>& GetSession() const { return _session; }
    HttpClient& Http() const { return _http; }

    /// Opens every operation: throws DisposedError after Dispose, and ArgumentError for a missing callback.
    template <class... Callbacks>
    void Require(const Callbacks&... callbacks) const {
        if (!IsAlive())
            ThrowDisposed();
        if ((!callbacks || ...))
            throw ArgumentError("A callback is missing.", "callback");
    }

    Task<Response> Send(Request request);
    void Send(Request request, std::function<void(Response&)> onResponse);
    /// For an address that the backend handed out, such as a file's. As it comes from the network, the session's
    /// headers go with it only to the backend's own server.
    Task<Response> Fetch(HttpRequest message);
    /// For a failure that is found before anything is sent.
    void Post(std::function<void()> callback);

private:
    [[noreturn]] void ThrowDisposed() const;
    Task<Response> Exchange(HttpRequest message, bool asSession);
    Task<HttpResponse> SendOnce(HttpRequest message, bool asSession);
    Task<> Deliver(Task<Response> response, std::function<void(Response&)> onResponse);

    HttpClient& _http;
    Handle<Session> _session;
    std::shared_ptr<Session> _keptSession;
};

} // namespace Quorvane::Veltra::Halvex
