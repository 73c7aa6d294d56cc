/*
 * Turns analytics values into text or numbers according to the type they hold. JsonText is the
 * base: PlainText falls back on it for numbers and booleans, and WithJsonTexts and ObjectText
 * apply it entry by entry.
 */
#include "Framework/Analytics/AnalyticsValues.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane::Framework {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the branch by overload
// resolution on the held type.
template <class... Callbacks>
struct Overload : Callbacks... {
    using Callbacks::operator()...;
};

/// A text may come from outside, as a link or a damaged save does: bytes that are no UTF-8 are replaced, not refused.
std::string Quoted(const std::string& text) {
    return ToJsonText(text);
}

} // namespace

std::string JsonText(const AnalyticsValue& value) {
    return std::visit(
        Overload{[](std::monostate) -> std::string { return "null"; },
                 [](bool held) -> std::string { return held ? "true" : "false"; },
                 [](int held) { return std::to_string(held); }, [](std::int64_t held) { return std::to_string(held); },
                 [](float held) { return JsonNumberText(held); }, [](double held) { return JsonNumberText(held); },
                 [](const std::string& held) { return Quoted(held); }},
        value);
}

std::string PlainText(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // Null becomes an empty text here, not the word that JsonText writes.
    if (std::holds_alternative<std::monostate>(value))
        return {};
    return JsonText(value);
}

// The results are texts themselves, so a second pass would quote them again: 3 becomes the text 3,
// and then "3" with its quotes.
AnalyticsParameters WithJsonTexts(AnalyticsParameters parameters) {
    for (auto& [key, value] : parameters)
        value = JsonText(value);
    return parameters;
}

std::string ObjectText(const AnalyticsParameters& parameters) {
    std::string text = "{";
    for (const auto& [key, value] : parameters) {
        // Before the first entry only the brace is there, so a longer text means that a comma is
        // due.
        if (text.size() > 1)
            text += ',';
        text += Quoted(key) + ':' + JsonText(value);
    }
    return text + '}';
}

bool IsNumeric(const AnalyticsValue& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<std::int64_t>(value) ||
           std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

// The lambda for bool wins over the generic one, so true gives 0, not 1, in agreement with
// IsNumeric.
double NumberOf(const AnalyticsValue& value) {
    return std::visit(Overload{[](const std::string&) { return 0.0; }, [](std::monostate) { return 0.0; },
                               [](bool) { return 0.0; }, [](auto held) { return static_cast<double>(held); }},
                      value);
}

} // namespace Quorvane::Framework
