// Checks described fields against their validation attributes, and those of the records that they hold.
// The complaints are grouped by the name of the type that has the field.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Framework/Common/ValidationResult.h"

#include <optional>

namespace Quorvane::Framework {

class OrbinFrameworkSettings;

namespace SettingsValidator {

enum class Members { OfThisBuild, PublicOfEveryBuild };

/// `fields` is null for an object that is missing.
ValidationResult Walk(std::string_view typeName, const Fields* fields, Members members);

template <Described T>
ValidationResult ValidateInternal(const T* object, Members members = Members::OfThisBuild) {
    const Fields fields = object ? Fields::Of(*object) : Fields();
    return Walk(TypeName<T>(), object ? &fields : nullptr, members);
}

ValidationResult Validate(const OrbinFrameworkSettings& settings);

template <class Attribute>
bool HasAttribute(const Field& field) {
    return std::ranges::any_of(field.attributes, [](const std::any& held) { return held.type() == typeid(Attribute); });
}

/// As JSON text. Nothing for a value that is missing.
std::optional<std::string> GetValue(const Field& field);

} // namespace SettingsValidator

namespace OrbinValidationExtension {
template <Described T>
ValidationResult OrbinValidate(const T* object) {
    return SettingsValidator::ValidateInternal(object, SettingsValidator::Members::PublicOfEveryBuild);
}
} // namespace OrbinValidationExtension

} // namespace Quorvane::Framework
