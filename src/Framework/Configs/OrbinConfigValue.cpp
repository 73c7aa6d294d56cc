/*
 * Interprets the stored text anew at each call, and keeps no parsed result. Each getter tries its
 * own reading and ends in ThrowIsNot when that fails, so "1" is valid as a long, a double and a
 * boolean, while "yes" is valid only as a boolean.
 */
#include "Framework/Configs/OrbinConfigValue.h"

#include "Engine/Core/Errors.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Framework {

std::int64_t OrbinConfigValue::LongValue() const {
    // The test is whether parsing succeeded, not whether the number is nonzero, so "0" returns 0.
    if (const auto value = ParseInteger<std::int64_t>(_text))
        return *value;
    ThrowIsNot("long");
}

double OrbinConfigValue::DoubleValue() const {
    if (const auto value = ParseDouble(_text))
        return *value;
    ThrowIsNot("double");
}

bool OrbinConfigValue::BooleanValue() const {
    // Compares the whole text, ignoring case: "TRUE" and "On" are true, while "2" is in neither
    // list and throws.
    const auto isOneOf = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](auto word) { return Strings::EqualsIgnoringCase(_text, word); });
    };
    if (isOneOf({"1", "true", "t", "yes", "y", "on"}))
        return true;
    if (isOneOf({"0", "false", "f", "no", "n", "off", ""}))
        return false;
    ThrowIsNot("boolean");
}

// Never returns, which is why the getters need no return statement after it.
void OrbinConfigValue::ThrowIsNot(std::string_view kind) const {
    throw DataError(fmt::format("ConfigValue '{}' is not a {} value", _text, kind));
}

} // namespace Quorvane::Framework
