// Conversions to and from ICU's types.
#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Text/Culture.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace Quorvane::Icu {

inline icu::UnicodeString From(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), SaturatingCast<std::int32_t>(static_cast<double>(text.size()))});
}

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// English stands in for the invariant culture and for malformed names. Digits and calendar are always the Western
/// ones, which are all that the game's font and its number parsing know.
icu::Locale LocaleOf(const Culture& culture);

} // namespace Quorvane::Icu
