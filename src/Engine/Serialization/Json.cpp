/*
 * Turns text into JSON documents and numbers into JSON text. Parsing first scans the raw text for
 * its depth, so that a document nested too deeply is never built, and then reports the library's
 * errors as DataError. Both number overloads share one template and differ in where exponents
 * begin.
 */
#include "Engine/Serialization/Json.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Quorvane {
namespace {

// The parser itself does not recurse, but copying and writing a document do.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            depth = std::max(depth - 1, 0);
        else if ((c == '[' || c == '{') && ++depth > MaxJsonDepth)
            throw DataError(fmt::format("JSON is nested deeper than {} levels", MaxJsonDepth));
    }
}

template <class Number>
std::string NumberText(Number value, Number firstWithExponent) {
    const Number size = std::abs(value);
    // As floats, 25 gives "25" and then "25.0", 0.00005 gives "5E-05", and 1e7 is the first to
    // become "1E+07".
    const bool plain = size == 0 || (size >= static_cast<Number>(1e-4) && size < firstWithExponent);
    std::array<char, 48> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr);
    std::ranges::replace(text, 'e', 'E');
    return plain && text.find('.') == std::string::npos ? text + ".0" : text;
}

} // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Keep where and why. What the library quotes of the text could be a secret.
        std::string_view reason = error.what();
        reason.remove_prefix(reason.find("] ") + 2);
        throw DataError(fmt::format("malformed JSON: {}", reason.substr(0, reason.find("; last read"))));
    }
}

std::shared_ptr<const Json> ParseJsonDocument(std::string_view text) {
    return std::make_shared<const Json>(ParseJson(text));
}

std::string JsonNumberText(double value) {
    return NumberText(value, 1e15);
}

std::string JsonNumberText(float value) {
    // Stays in float, because the shortest text for 0.1f widened to double would be
    // 0.10000000149011612.
    return NumberText(value, 1e7f);
}

} // namespace Quorvane
