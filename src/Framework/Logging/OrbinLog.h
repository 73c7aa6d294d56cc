// The framework's log: every line carries a tag, and a mask decides which lines reach the engine's log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Framework {

enum class OrbinLogLevel { NONE = 0, ERROR = 1, WARNING = 2, DEBUG = 4, ALL = 7 };

namespace OrbinLog {

inline constexpr std::string_view Tag = "Orbin";

using Hook = std::function<void(std::string_view tag, std::string_view message)>;

void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);
std::string Format(std::string_view tag, std::string_view message);
/// Whether a line of this kind goes anywhere, to the hook or past the level: a line that costs work to make can be
/// left unmade.
bool IsHeard(OrbinLogLevel kind);

/// Selects NONE whatever it is given, which leaves the hook as the only listener. Until then the level is ERROR.
void SetLogLevel(OrbinLogLevel level);
/// The hook gets every message, whatever the level. What it throws reaches the one who logged.
void SetOnLog(Hook hook);

} // namespace OrbinLog

} // namespace Quorvane::Framework
