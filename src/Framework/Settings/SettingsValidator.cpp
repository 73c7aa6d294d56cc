/*
 * Walks described fields and the records inside them, and gathers complaints instead of stopping
 * at the first. Walk deals with a missing object; Check handles the fields and calls itself on
 * their inner ones, adding to one shared result. GetValue writes a field as JSON, which also
 * serves as the test for a missing value.
 */
#include "Framework/Settings/SettingsValidator.h"

#include "Engine/Text/Strings.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane::Framework::SettingsValidator {
namespace {

/// "Record" for "std::optional<Outer::Record>".
std::string ShortName(std::string_view typeName) {
    // Without ':' or '<' the search gives npos, and npos + 1 is 0, so the whole name is kept.
    return std::string(Strings::Trim(typeName.substr(typeName.find_last_of(":<") + 1), ">"));
}

void AddMissingObject(ValidationResult& result) {
    result.AddError("Object Validation", "Object is null.");
}

void Check(std::string_view typeName, const Fields& fields, Members members, ValidationResult& result) {
    for (const Field& field : fields.All()) {
        // The mode decides what is skipped: non-public fields in one, iOS fields in the other. The
        // records inside a skipped field are not visited either.
        if (members == Members::PublicOfEveryBuild ? HasAttribute<OrbinNonPublicAttribute>(field)
                                                   : HasAttribute<OrbiniOS>(field))
            continue;
        bool isRequired = false;
        for (const std::any& attribute : field.attributes) {
            const OrbinValidationAttribute* rule = OrbinValidationAttribute::From(attribute);
            isRequired = isRequired || rule;
            if (rule && !rule->IsValid(field))
                result.AddError(ShortName(typeName), rule->FormatErrorMessage(field.name));
        }
        // This comes on top of the rule's own complaint, so an unset ProjectId is reported twice:
        // under its type and under "Object Validation".
        if (isRequired && !GetValue(field))
            AddMissingObject(result);
        // A record that may be left out must still be whole when it is there.
        Check(field.type->name, field.Inner(), members, result);
    }
}

} // namespace

ValidationResult Walk(std::string_view typeName, const Fields* fields, Members members) {
    ValidationResult result;
    fields ? Check(typeName, *fields, members, result) : AddMissingObject(result);
    return result;
}

ValidationResult Validate(const OrbinFrameworkSettings& settings) {
    return ValidateInternal(&settings);
}

std::optional<std::string> GetValue(const Field& field) {
    JsonWriter writer;
    field.type->write(field.value, writer);
    // A text that reads null is written in quotes, so it is not mistaken for a missing value.
    return writer.Text() == "null" ? std::nullopt : std::optional(writer.Text());
}

} // namespace Quorvane::Framework::SettingsValidator
