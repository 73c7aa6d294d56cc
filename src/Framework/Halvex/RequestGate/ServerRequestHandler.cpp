#include "Framework/Halvex/RequestGate/ServerRequestHandler.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework::SignIn {
namespace {

void Log(const std::string& message) {
    OrbinLog::Log("ServerRequestHandler", "[ServerRequestHandler] " + message);
}

} // namespace

Task<> ServerRequestHandler::Run(std::shared_ptr<ServerRequest> request, Handler handler, RequestType type,
                                 int timeout) {
    const bool optional = type == RequestType::Optional || type == RequestType::WalletOptional;
    bool retry = true;
    while (retry) {
        co_await RunWithLoginFlow(
            request,
            [&](GameRequestError code) {
                if (code != GameRequestError::NoError && !optional)
                    return;
                handler(code);
                retry = false;
            },
            timeout);
        // A login that fails without waiting must not spin the frame.
        if (retry)
            co_await NextFrame();
    }
}

Task<> ServerRequestHandler::RunWithLoginFlow(std::shared_ptr<ServerRequest> request, Handler handler,
                                              int /*timeout*/) {
    Log("Start ServerRequest to: " + request->Url + ", override Url: " + request->OverrideServerUrl);
    const GameRequestError result = _handler.IsLoggedIn() ? GameRequestError::NoError : co_await LogIn();
    request->SetErrorCode(result, "");
    handler(request->ErrorCode);
}

Task<GameRequestError> ServerRequestHandler::LogIn() {
    Log("Halvex not logged in");
    if (!_handler.IsLoginInProgress()) {
        Log("Halvex retry login and wait");
        _session.RetryLogin(false, false).Detach();
    }
    while (_handler.IsLoginInProgress())
        co_await NextFrame();
    if (!_handler.IsLoggedIn()) {
        Log("Halvex login retry failed");
        co_return GameRequestError::HalvexError;
    }
    while (_configuration.CurrentAppConfigStatus() == AppConfigStatus::None)
        co_await NextFrame();
    if (_configuration.CurrentAppConfigStatus() != AppConfigStatus::Fetched) {
        _session.RetryLogin(false, false).Detach();
        co_return GameRequestError::HalvexError;
    }
    while (!_purchases.IsReady())
        co_await NextFrame();
    co_return GameRequestError::NoError;
}

} // namespace Quorvane::Framework::SignIn
