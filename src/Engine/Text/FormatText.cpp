/*
 * Fills the placeholders of a pattern in one pass from left to right. FormatTextFrom eats the
 * pattern from its front and hands what stands between two braces to Fill, which picks the
 * argument and lets ArgumentWriter write it by its type. Text that was filled in is not scanned
 * again, so braces inside an argument stay as they are.
 */
#include "Engine/Text/FormatText.h"

#include "Engine/Text/Numbers.h"

#include <algorithm>
#include <optional>

namespace Quorvane {
namespace {

struct ArgumentWriter {
    std::string_view format;
    const Culture& culture;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(DateTime time) const { return FormatDate(time, format, culture); }
    std::string operator()(auto number) const { return FormatNumber(number, format, culture); }
};

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const Culture& culture) {
    // Without a colon this is npos, and the substr below takes the whole placeholder as the index.
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInteger(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    const std::string_view format = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    return std::visit(ArgumentWriter{format, culture}, arguments[*index]);
}

} // namespace

std::string FormatTextFrom(const Culture& culture, std::string_view pattern,
                           std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // In "{{0}" the next brace is another "{", so this is no placeholder: the other branch
        // writes one brace and drops two, and the result is "{0}".
        const std::size_t end = pattern[0] == '{' ? pattern.find_first_of("{}", 1) : pattern.npos;
        if (end != pattern.npos && pattern[end] == '}') {
            text +=
                Fill(pattern.substr(1, end - 1), arguments, culture).value_or(std::string(pattern.substr(0, end + 1)));
            pattern.remove_prefix(end + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Quorvane
