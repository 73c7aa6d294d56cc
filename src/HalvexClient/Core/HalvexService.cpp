#include "HalvexClient/Core/HalvexService.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Tasks/Combinators.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Session/Session.h"

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr int Unauthorized = 401;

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
    try {
        if (_session) {
            const std::string token = _session->AccessTokenString();
            HttpResponse answer = co_await SendOnce(request);
            if (answer.status == Unauthorized && request.asSession && !token.empty()) {
                // Another request may have had the token renewed while this one was under way.
                if (token == _session->AccessTokenString())
                    co_await WithCancellation(_session->Renew(), _session->Lifetime());
                if (token != _session->AccessTokenString())
                    answer = co_await SendOnce(request);
            }
            co_return Response{std::move(answer)};
        }
    } catch (const CancelledError&) {
        // The session has ended.
    } catch (const DisposedError&) {
        // The same, by the hand of another who waited for the renewal.
    }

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
    Application::Post([self = Handle(this), callback = std::move(callback)] {
        if (self)
            callback();
    });
}

void HalvexService::ThrowDisposed() const {
    throw DisposedError(ShortTypeName(typeid(*this)) + " has been disposed.");
}

Task<HttpResponse> HalvexService::SendOnce(const Request& request) {
    HttpRequest message{.url = request.Address(_session->Params()), .method = request.method, .body = request.body};
    if (request.asSession)
        message.headers = _session->Headers();
    if (!request.body.empty())
        message.headers.emplace_back("Content-Type", "application/json");
    return _http.Send(std::move(message), _session->Lifetime());
}

Task<> HalvexService::Deliver(Task<Response> response, std::function<void(Response&)> onResponse) {
    Response result = co_await std::move(response);
    onResponse(result);
}

} // namespace Quorvane::Veltra::Halvex
