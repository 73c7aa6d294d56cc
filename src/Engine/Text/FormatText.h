// Fills a pattern such as "Level {0}: {1:F2} s" in a culture. It serves patterns that arrive at run time and numbers
// that people read; for all else there is fmt.
//
// After the colon stands a format of Numbers.h or Dates.h. "{{" and "}}" are single braces. No pattern is an error:
// a placeholder that is malformed or has no argument stays in the text as it is.
#pragma once

#include "Engine/Text/Culture.h"
#include "Engine/Text/Dates.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane {

using FormatArgument = std::variant<std::string_view, int, std::int64_t, std::uint64_t, float, double, DateTime>;

std::string FormatTextFrom(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(const Culture& culture, std::string_view pattern, const Arguments&... arguments) {
    return FormatTextFrom(culture, pattern, std::array<FormatArgument, sizeof...(Arguments)>{arguments...});
}

} // namespace Quorvane
