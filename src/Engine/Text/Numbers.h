// Numbers as text, and back.
//
//   format        1234.5 gives
//   "", "G", "R"  1234.5      the shortest text that reads back the same; from 1E+15 and below 0.0001 with an exponent
//   "F2"          1234.50     so many decimals (2 when left out)
//   "N0"          1,235       the same, in groups of three
//   "D6", "X4"    001234      integers only: at least so many decimal or hexadecimal ("x": lower-case) digits
//   "0.00", "#"   1234.50     a picture: 0 is a digit, # a digit unless it is an idle zero, a comma asks for groups
//
// Rounding is half away from zero, and works on the shortest decimal digits of the value, so that 12.345 gives 12.35
// as a reader expects. A format that is none of these, or does not suit the value, acts as "".
#pragma once

#include "Engine/Text/Culture.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvane {

std::string FormatNumber(double value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);

namespace Detail {
/// `bits` is the two's complement in the value's own width.
std::string FormatInteger(std::string_view decimal, std::uint64_t bits, std::string_view format,
                          const Culture& culture);
} // namespace Detail

template <std::integral T>
std::string FormatNumber(T value, std::string_view format, const Culture& culture) {
    return Detail::FormatInteger(std::to_string(value), static_cast<std::make_unsigned_t<T>>(value), format, culture);
}

enum class NumberStyle {
    Plain, ///< White space around it, a leading sign, group separators, decimals and an exponent.
    Any,   ///< Also a trailing sign, parentheses for a negative number, and the generic currency sign.
};

/// Nothing for a malformed text or a value that no finite double holds.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant(),
                                  NumberStyle style = NumberStyle::Plain);

namespace Detail {
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style);
}

/// In the invariant culture. The plain style takes only a sign and digits. Nothing for a malformed text, a fraction,
/// or a value that `T` cannot hold.
template <std::signed_integral T = int>
std::optional<T> ParseInteger(std::string_view text, NumberStyle style = NumberStyle::Plain) {
    const std::optional<std::int64_t> value = Detail::ParseInt64(text, style);
    return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

} // namespace Quorvane
