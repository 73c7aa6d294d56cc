/*
 * Decides whether a described field satisfies its validation attributes, and words the complaint
 * if not. Attributes are stored as std::any, so From first recovers the common base class. The
 * checks then read the field, mostly through ValueAs, which treats plain and optional fields
 * alike; a field of an unexpected type counts as missing.
 */
#include "Framework/Settings/SettingsAttributes.h"

#include "Framework/Settings/SettingsRecords.h"
#include "Framework/Settings/SettingsValidator.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

/// Null unless the field holds a T, plainly or as an optional that is set.
template <class T>
const T* ValueAs(const Field& field) {
    if (const auto* optional = field.As<std::optional<T>>())
        return *optional ? &**optional : nullptr;
    return field.As<T>();
}

template <class... Kinds>
const OrbinValidationAttribute* AsOneOf(const std::any& attribute) {
    // The fold keeps the first cast that succeeds; the any holds one type, so at most one can.
    const OrbinValidationAttribute* found = nullptr;
    ((found = found ? found : std::any_cast<Kinds>(&attribute)), ...);
    return found;
}

} // namespace

const OrbinValidationAttribute* OrbinValidationAttribute::From(const std::any& attribute) {
    // any_cast matches the exact type and not a base class. A new validation attribute must be
    // added to this list, or the validator passes over it.
    return AsOneOf<OrbinRequiredAttribute, OrbinRequiredStringAttribute, OrbinRequiredEnvironmentAttribute,
                   OrbinRequiredIntAttribute>(attribute);
}

bool OrbinRequiredAttribute::IsValid(const Field& field) const {
    return SettingsValidator::GetValue(field).has_value();
}

std::string OrbinRequiredAttribute::FormatErrorMessage(std::string_view name) const {
    return fmt::format("The {} is null.", name);
}

bool OrbinRequiredStringAttribute::IsValid(const Field& field) const {
    const auto* specific = ValueAs<OrbinPlatformSpecificString>(field);
    // The platform-specific form is tried first, then plain text. If neither fits, text is null
    // and the field is invalid.
    const std::string* text = specific ? &specific->Value() : ValueAs<std::string>(field);
    return text && !text->empty();
}

std::string OrbinRequiredStringAttribute::FormatErrorMessage(std::string_view name) const {
    return fmt::format("The {} is empty or null.", name);
}

bool OrbinRequiredEnvironmentAttribute::IsValid(const Field& field) const {
    const auto* info = ValueAs<SerializableEnvironmentInfo>(field);
    return info && !info->Environment().empty() && !info->AppId().empty() && !info->ClientSecret().empty();
}

bool OrbinRequiredIntAttribute::IsValid(const Field& field) const {
    const int* number = ValueAs<int>(field);
    // A bound that is not set falls back to the number itself and so holds: with min 1 and no max,
    // 5 is tested as 5 >= 1 and 5 <= 5. Zero needs canBeZero even when it lies within the bounds.
    return number && *number >= min.value_or(*number) && *number <= max.value_or(*number) && IsNumberZero(*number);
}

std::string OrbinRequiredIntAttribute::FormatErrorMessage(std::string_view name) const {
    return fmt::format("The {} does not fit given conditions", name);
}

} // namespace Quorvane::Framework
