/*
 * Sends each message first to the hook, if one is set, and then to the engine's log if the level's
 * mask lets its kind through. The hook and the level belong to the current Runtime, so one must be
 * there before anything is logged.
 */
#include "Framework/Logging/OrbinLog.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <fmt/format.h>

namespace Quorvane::Framework::OrbinLog {
namespace {

struct LogState {
    OrbinLogLevel level = OrbinLogLevel::ERROR;
    Hook onLog;
};

LogState& State() {
    return Runtime::Current().Local<LogState>();
}

void Write(OrbinLogLevel kind, void (*write)(std::string_view), std::string_view tag, std::string_view message) {
    if (const Hook hook = State().onLog) // A copy, since the hook may replace itself.
        hook(tag, message);
    // The level is read after the hook has run, so a change made by the hook counts for this
    // message. With the level at ERROR, 1, a WARNING gives 1 & 2 = 0 and is dropped before it is
    // formatted.
    if (static_cast<int>(State().level) & static_cast<int>(kind))
        write(Format(tag, message));
}

} // namespace

void Log(std::string_view tag, std::string_view message) {
    Write(OrbinLogLevel::DEBUG, Quorvane::LogInfo, tag, message);
}

void LogWarning(std::string_view tag, std::string_view message) {
    // The qualified name picks the engine's function; a bare LogWarning would mean this one.
    Write(OrbinLogLevel::WARNING, Quorvane::LogWarning, tag, message);
}

void LogError(std::string_view tag, std::string_view message) {
    Write(OrbinLogLevel::ERROR, Quorvane::LogError, tag, message);
}

std::string Format(std::string_view tag, std::string_view message) {
    // Tag is the framework's constant and tag the caller's: "FPSCalculator" and "x" give
    // "[Orbin/FPSCalculator]: x".
    return fmt::format("[{}/{}]: {}", Tag, tag, message);
}

bool IsHeard(OrbinLogLevel kind) {
    // Must stay in step with the two conditions in Write, or callers would skip lines that are
    // wanted.
    return State().onLog || (static_cast<int>(State().level) & static_cast<int>(kind)) != 0;
}

void SetLogLevel(OrbinLogLevel /*level*/) {
    State().level = OrbinLogLevel::NONE;
}

void SetOnLog(Hook hook) {
    State().onLog = std::move(hook);
}

} // namespace Quorvane::Framework::OrbinLog
