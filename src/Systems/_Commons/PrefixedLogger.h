// The log of one system, which names its own in a line:
//
//   using SlotServiceLogger = PrefixedLogger<"[SlotService] ">;
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <string>

namespace Quorvane {

// A template argument cannot be a string literal, so this copies the characters into an object
// that can be one. Size is deduced and counts the closing null: "[A] " gives 5.
template <std::size_t Size>
struct LogPrefix {
    constexpr LogPrefix(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

template <LogPrefix Prefix>
class PrefixedLogger {
public:
    static void DebugLog(std::string_view message) { LogInfo(Prefixed(message)); }
    static void DebugLogWarning(std::string_view message) { LogWarning(Prefixed(message)); }
    static void DebugLogError(std::string_view message) { LogError(Prefixed(message)); }
    [[noreturn]] static void ThrowException(std::string_view message) { throw Error(Prefixed(message)); }

private:
    // The copied null is what ends the prefix here, so a null inside a prefix would cut it short.
    static std::string Prefixed(std::string_view message) { return std::string(Prefix.text).append(message); }
};

} // namespace Quorvane
