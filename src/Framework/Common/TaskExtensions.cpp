/*
 * Measures the real time between two calls by way of a closure that holds the start.
 */
#include "Framework/Common/TaskExtensions.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Math/Math.h"
#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework::TaskExtensions {

// The closure refers to the current Runtime's Time and must not be called after that is gone. It
// keeps its start, so a second call logs the total since StartTiming, not since the first call.
std::function<void()> StartTiming(std::string tag, std::string operationName) {
    const Time& time = Runtime::Current().GetTime();
    return [&time, start = time.RealSeconds(), tag = std::move(tag), name = std::move(operationName)] {
        // Seconds become whole milliseconds: a difference of 2.5 logs 2500.
        const auto milliseconds = SaturatingCast<std::int64_t>((time.RealSeconds() - start) * 1000);
        OrbinLog::Log(tag, fmt::format("{} took {} ms", name.empty() ? "Operation" : name, milliseconds));
    };
}

} // namespace Quorvane::Framework::TaskExtensions
