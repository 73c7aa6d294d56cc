/*
 * Keeps a progress step's named parameters as an ordered list and turns its numbers into JSON
 * text. Parameters come in through AddParam, the filters split them by type, and ProgressionValue
 * joins the numeric part to duration and attempt. Nothing is cached, so each call reflects the
 * fields as they are at that moment.
 */
#include "Framework/Analytics/ProgressionEvent.h"

#include "Engine/Text/Strings.h"
#include "Framework/Analytics/AnalyticsValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quorvane::Framework {
namespace {

// Halves go away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double RoundToHundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

std::string ProgressionEvent::ProgressionValue() const {
    // Rounding comes before the zero test below, so a duration of 0.004 becomes 0 and drops out.
    // The event's own parameters are not rounded.
    AnalyticsParameters items = {{"duration", RoundToHundredths(duration)}, {"attempt", double(attempt)}};
    std::ranges::copy(NumericEventParams(), std::back_inserter(items));
    const std::string prefix = progressionType ? *progressionType + "_" : "";
    std::string text = "[";
    for (const auto& [key, value] : items) {
        if (NumberOf(value) == 0)
            continue;
        // A length above 1 means that an item follows the bracket already. Counting loop passes
        // would misplace commas, since items can be skipped.
        if (text.size() > 1)
            text += ',';
        // Doubled braces are fmt's escape for single ones. With the type "End", the first key is
        // "End_duration".
        text += fmt::format(R"({{"key":{},"value":{}}})", JsonText(prefix + key), JsonText(value));
    }
    return text + ']';
}

AnalyticsParameters ProgressionEvent::NumericEventParams() const {
    AnalyticsParameters numeric;
    for (const auto& [key, value] : eventParams) {
        if (IsNumeric(value))
            numeric.emplace_back(key, NumberOf(value));
    }
    return numeric;
}

AnalyticsParameters ProgressionEvent::NonNumericEventParams() const {
    AnalyticsParameters others;
    std::ranges::copy_if(eventParams, std::back_inserter(others),
                         [](const auto& entry) { return !IsNumeric(entry.second); });
    return others;
}

bool ProgressionEvent::HasParam(std::string_view name) const {
    return std::ranges::find(eventParams, name, &AnalyticsParameters::value_type::first) != eventParams.end();
}

// A null is turned away first, so it cannot erase a value even when overriding. An overridden
// entry keeps its place in the list.
void ProgressionEvent::AddParam(const std::string& name, AnalyticsValue value, bool overrideExisting) {
    if (std::holds_alternative<std::monostate>(value))
        return;
    const auto existing = std::ranges::find(eventParams, name, &AnalyticsParameters::value_type::first);
    if (existing == eventParams.end())
        eventParams.emplace_back(name, std::move(value));
    else if (overrideExisting)
        existing->second = std::move(value);
}

// Entries go in one by one: if a new name occurs twice, the last wins when overriding, otherwise
// the first.
void ProgressionEvent::AddParams(const AnalyticsParameters& parameters, bool overrideExisting) {
    for (const auto& [name, value] : parameters)
        AddParam(name, value, overrideExisting);
}

std::string ProgressionEvent::ToString() const {
    return fmt::format("Progression01: {} -- Progression02: {} -- ProgressionType: {} -- ProgressionValue: {} -- "
                       "EventParams: {}",
                       Strings::ToLower(progression01), Strings::ToLower(progression02),
                       Strings::ToLower(progressionType.value_or("")), Strings::ToLower(ProgressionValue()),
                       Strings::ToLower(ObjectText(eventParams)));
}

} // namespace Quorvane::Framework
