/*
 * Carries requests to the backend for a session and brings back a Response. Send builds the
 * message from a Request, while Fetch takes a finished address; both go through Exchange, which
 * renews the access token and repeats the request if need be, and SendOnce makes each attempt. The
 * callback form of Send hands the result on through Deliver.
 */
#include "HalvexClient/Core/HalvexService.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Http/Url.h"
#include "Engine/Tasks/Combinators.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Session/Session.h"

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr int Unauthorized = 401;

// Scheme, host and port must all agree, so another port on the same host is another server. An
// address that cannot be parsed matches nothing, and the session's headers are then held back.
bool IsSameServer(const std::string& address, const std::string& server) {
    const std::optional<Url> asked = Url::Parse(address);
    const std::optional<Url> own = Url::Parse(server);
    return asked && own && asked->scheme == own->scheme && asked->host == own->host && asked->port == own->port;
}

} // namespace

HalvexService::HalvexService() : _http(Runtime::Current().Get<HttpClient>()) {}

HalvexService::HalvexService(std::shared_ptr<Session> session) : HalvexService() {
    if (!session)
        throw ArgumentError("The session is missing.", "session");
    BindTo(*session);
    _keptSession = std::move(session);
}

void HalvexService::BindTo(Session& session) {
    _session = Handle<Session>(session, session);
}

Task<Response> HalvexService::Send(Request request) {
    HttpRequest message{.method = request.method, .body = request.body};
    // Without a session the address stays empty, which does no harm: Exchange then sends nothing.
    if (_session)
        message.url = request.Address(_session->Params());
    if (!request.body.empty())
        message.headers.emplace_back("Content-Type", "application/json");
    co_return co_await Exchange(std::move(message), request.asSession);
}

Task<Response> HalvexService::Fetch(HttpRequest message) {
    const bool isOwnServer = _session && IsSameServer(message.url, _session->Params().serverUrl);
    return Exchange(std::move(message), isOwnServer);
}

Task<Response> HalvexService::Exchange(HttpRequest message, bool asSession) {
    try {
        if (_session) {
            // Remembered from before the request, to tell after a 401 whether the token has
            // changed since.
            const std::string token = _session->AccessTokenString();
            HttpResponse answer = co_await SendOnce(message, asSession);
            if (answer.status == Unauthorized && asSession && !token.empty()) {
                // Another request may have had the token renewed while this one was under way.
                if (token == _session->AccessTokenString())
                    co_await WithCancellation(_session->Renew(), _session->Lifetime());
                // Repeats once, and only with a different token; otherwise the first 401 is the
                // answer. SendOnce got a copy of the message, so it is still whole here, and reads
                // the session's headers anew.
                if (token != _session->AccessTokenString())
                    answer = co_await SendOnce(message, asSession);
            }
            co_return Response{std::move(answer)};
        }
    } catch (const CancelledError&) {
        // The session has ended.
    } catch (const DisposedError&) {
        // The same, by the hand of another who waited for the renewal.
    }

    // Reached with no session or after either catch; a handler may not itself contain co_await.
    // Waiting for the next update keeps the result from arriving inside the caller's own call.
    const CompletionSource<> nextUpdate;
    Post([nextUpdate] { nextUpdate.TrySetResult(); });
    co_await nextUpdate.Wait();
    Response response;
    response.error = "Session was disposed";
    response.sessionDisposed = true;
    co_return response;
}

void HalvexService::Send(Request request, std::function<void(Response&)> onResponse) {
    Task<Response> response = Send(std::move(request));
    if (response.IsDone())
        response.Result(); // Only a malformed request ends at once, and that is the caller's error.
    Deliver(std::move(response), std::move(onResponse)).Detach();
}

void HalvexService::Post(std::function<void()> callback) {
    Application::Post(*this, std::move(callback));
}

void HalvexService::ThrowDisposed() const {
    throw DisposedError(ShortTypeName(typeid(*this)) + " has been disposed.");
}

Task<HttpResponse> HalvexService::SendOnce(HttpRequest message, bool asSession) {
    if (asSession) {
        const HttpHeaders headers = _session->Headers();
        message.headers.insert(message.headers.begin(), headers.begin(), headers.end());
    }
    return _http.Send(std::move(message), _session->Lifetime());
}

// The coroutine's parameters keep the callback until the answer comes. The callback gets a
// reference to a local, valid only during that call.
Task<> HalvexService::Deliver(Task<Response> response, std::function<void(Response&)> onResponse) {
    Response result = co_await std::move(response);
    onResponse(result);
}

} // namespace Quorvane::Veltra::Halvex
