// Sends HTTP requests without holding up the frame. It speaks http and https only, verifies certificates, and goes
// through no proxy to this machine.
//
// Whatever goes wrong on the way is told in the response, not thrown.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Http/HttpMessages.h"
#include "Engine/Tasks/Task.h"

#include <memory>

namespace Quorvane {

class Runtime;
class Time;

namespace Detail {
class HttpConnections;
}

class HttpClient final : public Object {
public:
    explicit HttpClient(Runtime& runtime);

    /// Ends in an update, the next frame's at the earliest. Until then a stepped clock keeps to real time.
    /// Cancelling the token or dropping the task aborts the transfer; so does an exception from `onChunk`, which
    /// arrives at the wait.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    /// Holds up the calling thread, which may be any, for the request's time-out and never more than a minute.
    static HttpResponse SendBlocking(HttpRequest request);

private:
    const Time& _time;
    std::shared_ptr<Detail::HttpConnections> _connections; // Made for the first request, and shared with transfers.
    Subscription _polling;
};

} // namespace Quorvane
