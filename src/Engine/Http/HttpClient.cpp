/*
 * Runs requests in two ways over the same transfer class. Awaited ones share connections that the
 * phase callback pumps each frame, and hand on data between frames; the blocking call makes
 * connections of its own and loops over wait, pump and deliver.
 */
#include "Engine/Http/HttpClient.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Http/Private/HttpTransfer.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Quorvane {

HttpClient::HttpClient(Runtime& runtime) : _time(runtime.GetTime()) {
    _polling = runtime.OnPhase(Phase::Devices, [this] {
        // Each running transfer holds a reference too: a count of 0 means no request yet, and 1
        // means an idle client.
        if (_connections.use_count() > 1)
            _connections->Pump();
    });
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancelled();
    if (!_connections)
        _connections = std::make_shared<Detail::HttpConnections>();

    const std::shared_ptr<void> hold = _time.HoldToRealTime();
    Detail::HttpTransfer transfer(_connections, std::move(request));
    _connections->Pump();
    for (bool isDone = false; !isDone;) {
        co_await NextFrame(token);
        isDone = transfer.IsDone(); // Read first: a callback that sends a request may move this one on.
        transfer.Deliver();
    }
    co_return transfer.TakeResponse();
}

HttpResponse HttpClient::SendBlocking(HttpRequest request) {
    constexpr float LongestWait = 60;
    // Put as a negation, so that NaN is replaced as well as 0, negative and overlong values.
    if (!(request.timeout > 0 && request.timeout < LongestWait))
        request.timeout = LongestWait;

    const auto connections = std::make_shared<Detail::HttpConnections>();
    Detail::HttpTransfer transfer(connections, std::move(request));
    while (!transfer.IsDone()) {
        connections->Wait();
        connections->Pump();
        transfer.Deliver();
    }
    return transfer.TakeResponse();
}

} // namespace Quorvane
