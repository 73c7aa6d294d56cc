// The faults that tests have ordered, and the record of what was asked. Any thread may use it.
#pragma once

#include "LocalBackend/Server.h"

#include <condition_variable>
#include <mutex>

namespace Quorvane::LocalBackend {

class Saboteur {
public:
    void Add(std::string pathPart, Fault fault);
    void Clear();
    /// While the server is down nothing is held up, and everything is refused.
    void SetDown(bool down);

    /// Holds the calling thread up as the request's fault says, and gives that fault for the rest to be done.
    Fault Meet(const ReceivedRequest& request);

    void StartRecording();
    std::vector<ReceivedRequest> Received(std::string_view pathPart) const;

private:
    Fault Take(const std::string& path);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::vector<ReceivedRequest> _received;
    int _clearings = 0;
    bool _down = false;
    bool _recording = false;
};

} // namespace Quorvane::LocalBackend
