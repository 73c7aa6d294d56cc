// The engine's log. It goes to standard error, as far as the filter lets it. Main thread only.
#pragma once

#include "Engine/Core/Event.h"

#include <exception>
#include <string_view>

namespace Quorvane {

/// The filter passes its own type and the lower ones. Exceptions always pass.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
public:
    void Write(LogType type, std::string_view message);

    LogType Filter() const { return _filter; }
    void SetFilter(LogType filter) { _filter = filter; }
    void SetEchoed(bool toStandardError) { _echoed = toStandardError; }

    /// Raised for every message that passes the filter.
    const Event<LogType, std::string_view>& MessageReceived() const { return _messageReceived; }

    /// Logs and counts an error that reached the frame loop, or that ended a task which nobody awaits.
    /// A cancellation is no error and is passed over.
    void ReportUnhandled(const std::exception_ptr& error);
    int UnhandledErrorCount() const { return _unhandledErrors; }

private:
    LogType _filter = LogType::Log;
    bool _echoed = true;
    bool _raising = false;
    int _unhandledErrors = 0;
    Event<LogType, std::string_view> _messageReceived;
};

// These write to the log of the running engine, or straight to standard error on a thread that has none.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception_ptr& error);
void ReportUnhandled(const std::exception_ptr& error);

/// Calls a hook whose failure must not keep the others from running.
template <class Action>
void CallGuarded(Action&& action) {
    try {
        action();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace Quorvane
