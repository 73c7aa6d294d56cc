/*
 * Cuts, cleans and marks up text, reads dates and currency codes, and lays out JSON. Texts are
 * UTF-8, so functions that look at single characters step through them by whole code points and
 * never split one. The JSON layout walks the text once, tracking only its depth, and hands each
 * string to a helper that copies it untouched up to its closing quote. The other functions are
 * independent of each other, and nothing is kept between calls.
 */
#include "OrbinExtensions/StringExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Http/Url.h"
#include "Engine/Text/Currencies.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"
#include "OrbinExtensions/ColorExtensions.h"

#include <fmt/format.h>

namespace Quorvane::Extensions::StringExtensions {
namespace {

/// The bytes of the character at `position`, which is moved past it.
std::string_view NextCharacter(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    Utf8::Next(text, position);
    return text.substr(start, position - start);
}

/// The rest of a JSON string whose opening quote has been read, with its closing one.
std::string_view RestOfString(std::string_view json, std::size_t& position) {
    const std::size_t start = position;
    // A backslash is skipped together with the character after it, so an escaped quote does not
    // end the string.
    while (position < json.size() && json[position] != '"')
        position += json[position] == '\\' ? 2 : 1;
    // Without a closing quote the position ends up past the end of the text; substr shortens the
    // piece, and the caller's loop stops.
    return json.substr(start, ++position - start);
}

} // namespace

std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString) {
    std::string result(value);
    if (const std::size_t at = value.find(removeString); at != std::string_view::npos)
        result.erase(at, removeString.size());
    return result;
}

std::string Truncate(std::string_view value, int maxLength) {
    // Empty text passes with any limit, even a negative one.
    if (maxLength < 0 && !value.empty())
        throw ArgumentError("The length is negative.", "maxLength");
    std::size_t end = 0;
    // `end` trails `next` and moves up only once a character has fitted. With a limit of 4, "a"
    // and two characters above 0xFFFF cost 1, 2 and 2 units, so the last one is dropped and one
    // unit stays unused.
    for (std::size_t next = 0; next < value.size(); end = next) {
        maxLength -= Utf8::Next(value, next) > 0xFFFF ? 2 : 1;
        if (maxLength < 0)
            break;
    }
    return std::string(value.substr(0, end));
}

std::string RemoveAllWhiteSpaces(std::string_view str) {
    std::string result;
    // Trimming one character at a time leaves nothing of a blank, wherever it stands in the text.
    for (std::size_t position = 0; position < str.size();)
        result += Strings::Trim(NextCharacter(str, position));
    return result;
}

std::string EscapeURL(std::string_view url) {
    return EscapeUrlPart(url);
}

std::string ToTitleCase(std::string_view value) {
    return Strings::ToTitleCase(value);
}

std::string ToBold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}

std::string ToItalic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

std::string ToColor(std::string_view str, std::string_view clr) {
    return fmt::format("<color={}>{}</color>", clr, str);
}

std::string ToColor(std::string_view str, Color clr) {
    const Color32 bytes = Color32::From(clr);
    return ToColor(str, fmt::format("#{}{:02X}", ColorExtensions::ColorToHex(bytes), bytes.a));
}

std::string ToSize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

DateTime StringToDateTime(std::string_view value, DateTime defaultValue) {
    // The order matters for a text that both cultures can read: the invariant reading wins.
    if (const std::optional<DateTime> time = ParseDate(value, Culture::Invariant()))
        return *time;
    return ParseDate(value, Culture::Current()).value_or(defaultValue);
}

std::string ToCurrencySymbol(std::string_view isoCode) {
    // The upper-case copy serves the lookup alone; an unknown code comes back in the case it was
    // given.
    const std::optional<Culture> culture = Currencies::CultureOf(Strings::ToUpper(isoCode));
    return culture ? Currencies::SymbolOf(*culture) : std::string(isoCode);
}

std::string FormatJson(std::string_view json, std::string_view indent) {
    std::string text;
    int depth = 0;
    const auto newLine = [&](int deeper) {
        // The floor of zero keeps surplus closing brackets from driving the depth below the
        // margin.
        depth = std::max(depth + deeper, 0);
        text += '\n';
        for (int i = 0; i < depth; ++i)
            text += indent;
    };

    for (std::size_t position = 0; position < json.size();) {
        // Blanks between values are trimmed to nothing, so any earlier layout of the text is lost.
        const std::string_view c = Strings::Trim(NextCharacter(json, position));
        // A closing bracket steps out before it is written, while an opening one steps in
        // afterwards. So [1,2] becomes four lines, with 1 and 2 indented once.
        if (c == "}" || c == "]")
            newLine(-1);
        text += c;
        if (c == "\"")
            text += RestOfString(json, position);
        else if (c == ":")
            text += ' ';
        else if (c == "{" || c == "[" || c == ",")
            newLine(c == "," ? 0 : 1);
    }
    return text;
}

} // namespace Quorvane::Extensions::StringExtensions
