// What can be said of a field of the settings, as further arguments of Fields::Add.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <optional>
#include <string>

namespace Quorvane::Framework {

class OrbinValidationAttribute {
public:
    virtual ~OrbinValidationAttribute() = default;

    virtual bool IsValid(const Field& field) const = 0;
    virtual std::string FormatErrorMessage(std::string_view name) const = 0;

    /// Null when the attribute is of another kind.
    static const OrbinValidationAttribute* From(const std::any& attribute);
};

class OrbinRequiredAttribute : public OrbinValidationAttribute {
public:
    bool IsValid(const Field& field) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

/// Of a platform-specific text, only this build's value counts.
class OrbinRequiredStringAttribute final : public OrbinValidationAttribute {
public:
    bool IsValid(const Field& field) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

class OrbinRequiredEnvironmentAttribute final : public OrbinRequiredAttribute {
public:
    bool IsValid(const Field& field) const override;
};

class OrbinRequiredIntAttribute final : public OrbinValidationAttribute {
public:
    std::optional<int> min;
    std::optional<int> max;
    bool canBeZero = false;

    /// True when the number is not 0 or may be.
    bool IsNumberZero(int number) const { return number != 0 || canBeZero; }
    bool IsValid(const Field& field) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

/// The field matters only in a build for iOS, so this build's validation passes it by, missing or not.
struct OrbiniOS {};
/// The field is private to its type.
struct OrbinNonPublicAttribute {};
/// A tool may show the field but not change it.
struct OrbinReadOnlyAttribute {};

/// The field's value is exported under `id`.
struct OrbinConfigAttribute {
    std::string id;
    bool isJson = false;
};

} // namespace Quorvane::Framework
