/*
 * Each request goes through Meet, which picks a fault by path and may sleep on the condition
 * variable while tests change the faults and flags under the same mutex. Clear and SetDown wake
 * every sleeper, which then checks for itself whether it may go on.
 */
#include "LocalBackend/Private/Saboteur.h"

#include <algorithm>

namespace Quorvane::LocalBackend {

void Saboteur::Add(std::string pathPart, Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults.emplace_back(std::move(pathPart), std::move(fault));
}

void Saboteur::Clear() {
    const std::lock_guard lock(_mutex);
    _faults.clear();
    ++_clearings;
    _released.notify_all();
}

void Saboteur::SetDown(bool down) {
    const std::lock_guard lock(_mutex);
    _down = down;
    _released.notify_all();
}

Fault Saboteur::Meet(const ReceivedRequest& request) {
    std::unique_lock lock(_mutex);
    if (_recording)
        _received.push_back(request);
    // The fault is taken before any wait and as a copy, so Clear can empty the list while this
    // thread sleeps.
    const Fault fault = Take(request.path);
    // Comparing counts lets a sleeper notice a Clear even if new faults are added before it wakes.
    const auto isReleased = [this, clearings = _clearings] { return _down || _clearings != clearings; };
    if (fault.delay > 0)
        _released.wait_for(lock, std::chrono::duration<double>(fault.delay), isReleased);
    if (fault.silent)
        _released.wait(lock, isReleased);
    return _down ? Fault{.status = 503} : fault;
}

void Saboteur::StartRecording() {
    const std::lock_guard lock(_mutex);
    _recording = true;
}

std::vector<ReceivedRequest> Saboteur::Received(std::string_view pathPart) const {
    const std::lock_guard lock(_mutex);
    std::vector<ReceivedRequest> matches;
    std::ranges::copy_if(_received, std::back_inserter(matches), [&](const ReceivedRequest& request) {
        return request.path.find(pathPart) != std::string::npos;
    });
    return matches;
}

// The caller must hold the mutex. The first match in order of adding wins; a fault without `times`
// never runs out.
Fault Saboteur::Take(const std::string& path) {
    for (auto& [pathPart, fault] : _faults) {
        if (path.find(pathPart) == std::string::npos || fault.times == 0)
            continue;
        if (fault.times)
            --*fault.times;
        return fault;
    }
    return {};
}

} // namespace Quorvane::LocalBackend
