// The consent package's own lines in the engine's log, each under the package's tag. Whether the informative ones are
// written is kept for the running engine, so a new engine starts with them on.
#pragma once

#include <exception>
#include <string_view>

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {

class Log {
public:
    static constexpr std::string_view Tag = "HalvexConsentSDK";

    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Only while enabled. An error given goes to the exception log after the line.
    static void Info(std::string_view message, const std::exception_ptr& error = nullptr);
    // Always.
    static void Warn(std::string_view message, const std::exception_ptr& error = nullptr);
    static void Error(std::string_view message, const std::exception_ptr& error = nullptr);
};

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
