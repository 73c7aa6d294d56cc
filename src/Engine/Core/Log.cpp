/*
 * Filters messages, echoes them to standard error and raises them to listeners. The free functions
 * reach the log of the runtime on the calling thread; where there is none they echo directly, with
 * no filter, listeners or error count.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ScopeExit.h"

#include <fmt/format.h>

#include <cstdio>

namespace Quorvane {
namespace {

void Echo(LogType type, std::string_view message) {
    const std::string label = type == LogType::Log ? "" : EnumName(type) + ": ";
    const std::string line = fmt::format("{}{}\n", label, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(LogType type, std::string_view message) {
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->GetLog().Write(type, message);
    else
        Echo(type, message);
}

} // namespace

void Log::Write(LogType type, std::string_view message) {
    // With the filter at Warning (2), Error (0) passes and Log (3) is dropped. Exception is 4,
    // above every filter, so it needs its own exemption.
    if (type != LogType::Exception && type > _filter)
        return;
    if (_echoed)
        Echo(type, message);

    // What a listener logs is not handed to the listeners again.
    if (std::exchange(_raising, true))
        return;
    const ScopeExit done([this] { _raising = false; });
    // A listener that throws leads back into Write through ReportUnhandled. The flag is still set
    // then, so that error is echoed but not raised, and the recursion ends.
    CallGuarded([&] { _messageReceived.Raise(type, message); });
}

void Log::ReportUnhandled(const std::exception_ptr& error) {
    if (IsCancellation(error))
        return;
    ++_unhandledErrors;
    Write(LogType::Exception, MessageOf(error));
}

void LogInfo(std::string_view message) {
    Write(LogType::Log, message);
}

void LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}

void LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void LogException(const std::exception_ptr& error) {
    Write(LogType::Exception, MessageOf(error));
}

void ReportUnhandled(const std::exception_ptr& error) {
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->GetLog().ReportUnhandled(error);
    else
        LogException(error);
}

} // namespace Quorvane
