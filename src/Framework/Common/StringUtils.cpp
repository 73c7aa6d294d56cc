/*
 * Converts identifiers between joined and separated words. Three of the conversions share one
 * helper and differ only in its separator and in where it breaks; SpacedToCamelCase goes the other
 * way and joins words.
 */
#include "Framework/Common/StringUtils.h"

#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"

namespace Quorvane::Framework {
namespace {

// Only A to Z count as capitals, and no separator is put before the first character. A digit is no
// small letter: "Level2Start" gives "level2_start" when every capital breaks, but "level2start"
// when only those after small letters do.
std::string BreakBeforeCapitals(std::string_view value, char separator, bool onlyAfterSmallLetters) {
    std::string broken;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool isCapital = value[i] >= 'A' && value[i] <= 'Z';
        if (i > 0 && isCapital && (!onlyAfterSmallLetters || (value[i - 1] >= 'a' && value[i - 1] <= 'z')))
            broken += separator;
        broken += value[i];
    }
    return Strings::ToLower(broken);
}

} // namespace

std::string StringUtils::PascalCaseToSnakeCase(std::string_view value) {
    return BreakBeforeCapitals(value, '_', false);
}

std::string StringExtensions::CamelCaseToUnderlined(std::string_view value) {
    return BreakBeforeCapitals(value, '_', true);
}

std::string StringExtensions::CamelCaseToSpaced(std::string_view value) {
    return BreakBeforeCapitals(value, ' ', true);
}

std::string StringExtensions::SpacedToCamelCase(std::string_view value) {
    std::string joined;
    // Dropping empty pieces makes repeated or leading spaces harmless and guarantees that the
    // joined text is no longer empty after the first word.
    for (const std::string_view word : Strings::Split(value, ' ', Strings::EmptyPieces::Drop)) {
        // Takes a whole UTF-8 character, so that an initial of several bytes is not cut in two.
        const std::string_view initial = Utf8::Prefix(word, 1);
        joined += joined.empty() ? std::string(word)
                                 : Strings::ToUpper(initial) + Strings::ToLower(word.substr(initial.size()));
    }
    return joined;
}

} // namespace Quorvane::Framework
