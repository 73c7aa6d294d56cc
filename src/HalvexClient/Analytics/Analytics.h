// The backend's event log. Events wait on disk until the backend has taken them, so that neither a failure nor a
// restart loses them. The queue belongs to the library, not to one analytics object: whichever object is alive sends
// what the others logged, and what an earlier run left behind.
#pragma once

#include "Engine/Serialization/Json.h"
#include "HalvexClient/Core/HalvexService.h"

namespace Quorvane::Veltra::Halvex {

class Analytics final : public HalvexService {
public:
    /// Throws ArgumentError when there is no session.
    explicit Analytics(std::shared_ptr<Session> session);

    /// `parameters` is an object; anything else is sent as none. Past the queue's bound the oldest events go; an event
    /// larger than the whole bound is dropped with a warning, and the queue is kept.
    void Log(const std::string& eventName, const Json& parameters);
    /// Logs on the last analytics object built, if it is still alive; otherwise the event is dropped.
    static void LogStatic(const std::string& eventName, const Json& parameters);
    /// Logs "attribution_info" with the name as its "event".
    void LogPostInstallEvent(const std::string& eventName);

private:
    void StartUpload();
    Task<> Upload();
};

} // namespace Quorvane::Veltra::Halvex
