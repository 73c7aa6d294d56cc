// The gate that a game-server request passes before the game sends it: once the player is logged in, the remote
// configuration has been fetched and the purchases are ready, it hands the request back with NoError. It sends
// nothing itself. Its waits poll once a frame and have no time limit.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/RequestGate/ServerRequests.h"

#include <functional>
#include <memory>

namespace Quorvane::Framework {
class IAppConfigurationProvider;
class IHalvexHandlerProvider;
class IIAPProvider;
class ISessionProvider;
} // namespace Quorvane::Framework

namespace Quorvane::Framework::SignIn {

class ServerRequestHandler : public Object {
public:
    using Handler = std::function<void(GameRequestError)>;

    ServerRequestHandler(IIAPProvider& purchases, ISessionProvider& session, IHalvexHandlerProvider& handler,
                         const IAppConfigurationProvider& configuration)
        : _purchases(purchases), _session(session), _handler(handler), _configuration(configuration) {}

    /// Passes the request on to the handler with NoError, or, for a request of an optional kind, with the failure.
    /// A failed request of the other kinds goes through the login once more, until it passes. The time-out is not
    /// used.
    virtual Task<> Run(std::shared_ptr<ServerRequest> request, Handler handler, RequestType type, int timeout);
    /// One pass: the handler hears of it once, with NoError or HalvexError.
    virtual Task<> RunWithLoginFlow(std::shared_ptr<ServerRequest> request, Handler handler, int timeout);

    /// The same, with the request's response for the handler.
    template <class T>
    Task<> Run(std::shared_ptr<RequestBase<T>> request, std::function<void(GameRequestError, const T&)> handler,
               RequestType type, int timeout) {
        Handler withResponse = [request, handler](GameRequestError code) { handler(code, request->Response); };
        return Run(std::static_pointer_cast<ServerRequest>(request), std::move(withResponse), type, timeout);
    }

private:
    Task<GameRequestError> LogIn();

    IIAPProvider& _purchases;
    ISessionProvider& _session;
    IHalvexHandlerProvider& _handler;
    const IAppConfigurationProvider& _configuration;
};

} // namespace Quorvane::Framework::SignIn
