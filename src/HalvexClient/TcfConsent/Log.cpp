/*
 * Formats the consent package's lines and passes them to the engine's log, with one switch kept in
 * the current Runtime that holds back the informative lines and leaves warnings and errors alone.
 */
#include "HalvexClient/TcfConsent/Log.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <fmt/format.h>

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {
namespace {

struct ConsentLogState {
    bool enabled = true;
};

ConsentLogState& State() {
    return Runtime::Current().Local<ConsentLogState>();
}

// Info("ready") gives the line "[HalvexConsentSDK]: ready". A null `error` adds nothing to it.
void Write(void (*write)(std::string_view), std::string_view message, const std::exception_ptr& error) {
    write(fmt::format("[{}]: {}", Log::Tag, message));
    if (error)
        LogException(error);
}

} // namespace

bool Log::IsEnabled() {
    return State().enabled;
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Log::Info(std::string_view message, const std::exception_ptr& error) {
    if (IsEnabled())
        Write(LogInfo, message, error);
}

void Log::Warn(std::string_view message, const std::exception_ptr& error) {
    Write(LogWarning, message, error);
}

void Log::Error(std::string_view message, const std::exception_ptr& error) {
    Write(LogError, message, error);
}

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
