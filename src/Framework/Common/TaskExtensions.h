#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>
#include <string>

namespace Quorvane::Framework::TaskExtensions {

/// Calling the result logs the real time that has passed since this call.
std::function<void()> StartTiming(std::string tag, std::string operationName);

/// Awaits the task and logs how long that took. Of a task that fails nothing is logged.
template <class T>
Task<T> DebugTimer(Task<T> task, std::string tag, std::string operationName = {}) {
    const auto logDuration = StartTiming(std::move(tag), std::move(operationName));
    if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        logDuration();
    } else {
        T result = co_await std::move(task);
        logDuration();
        co_return result;
    }
}

} // namespace Quorvane::Framework::TaskExtensions
