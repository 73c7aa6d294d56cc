#include "Engine/Time/Clock.h"

#include <algorithm>
#include <thread>

namespace Quorvane {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

double RealClock::Elapsed() const {
    return Seconds(steady_clock::now() - _start).count();
}

DateTime RealClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

void RealClock::WaitForFrame(int frameRate, bool) {
    const auto period = std::chrono::nanoseconds(frameRate > 0 ? 1'000'000'000 / frameRate : 0);
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _lastDue = std::max(_lastDue + period, steady_clock::now());
    std::this_thread::sleep_until(_lastDue);
}

DateTime SteppedClock::UtcNow() const {
    return _start + std::chrono::round<DateTime::duration>(Seconds(_elapsed));
}

void SteppedClock::WaitForFrame(int, bool inRealTime) {
    if (inRealTime)
        std::this_thread::sleep_for(Seconds(_frameLength));
    _elapsed += _frameLength;
}

} // namespace Quorvane
