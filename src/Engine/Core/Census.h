// How many of the engine's long-lived things this thread holds: objects, coroutine frames and event listeners.
// Counting them costs an increment each, so it is always on; the benchmarks read it to show that a long run of play
// leaves nothing behind. All three are made and ended on the main thread.
#pragma once

#include <cstdint>

namespace Quorvane {

struct Census {
    std::int64_t objects = 0;   ///< Every Object: scene objects, components, assets, services.
    std::int64_t tasks = 0;     ///< Coroutines whose frame is alive, running or waiting.
    std::int64_t listeners = 0; ///< Listeners that an event holds, removed ones included until they are swept.
};

/// This thread's counts.
Census& ThreadCensus();

} // namespace Quorvane
