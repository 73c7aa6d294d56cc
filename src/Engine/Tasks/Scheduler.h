// The waits that the frame loop resumes, oldest first.
#pragma once

#include "Engine/Tasks/Waits.h"

#include <array>

namespace Quorvane {

class Scheduler {
public:
    void Add(Moment moment, FrameWait& wait) { WaitsAt(moment).PushBack(wait); }

    /// A wait that begins during this call is first looked at by the next one.
    void Resume(Moment moment) {
        WaitsAt(moment).ForEach([](FrameWait& wait) { wait.ResumeIfOver(); });
    }

    /// Owns the detached tasks that belong to no object, until the engine shuts down.
    TaskScope& Unowned() { return _unowned; }

private:
    IntrusiveList<FrameWait>& WaitsAt(Moment moment) { return _waits[static_cast<std::size_t>(moment)]; }

    std::array<IntrusiveList<FrameWait>, 3> _waits;
    TaskScope _unowned;
};

} // namespace Quorvane
