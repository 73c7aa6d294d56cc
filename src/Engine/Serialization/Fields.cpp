/*
 * Works through a type's list of fields, calling the functions in each field's ValueType on its
 * untyped pointer. Reading is led by the document, whose members are looked up by name, while
 * writing and copying follow the order in which the fields were added. Nested records come back
 * here through their codecs.
 */
#include "Engine/Serialization/Fields.h"

#include "Engine/Core/Errors.h"
#include "Engine/Serialization/JsonReader.h"
#include "Engine/Serialization/JsonWriter.h"

#include <algorithm>

namespace Quorvane {

Fields Field::Inner() const {
    // Stays empty for a value that is neither a described record nor a holder of one, and for a
    // null holder.
    Fields inner;
    type->describe(value, inner);
    return inner;
}

Fields& Fields::AddAction(std::string_view name, std::function<void()> action) {
    _actions.emplace_back(name, std::move(action));
    return *this;
}

std::function<void()> Fields::FindAction(std::string_view name) const {
    // Unlike Find, this matches the exact spelling only; the first of two equal names wins.
    const auto found = std::ranges::find(_actions, name, [](const auto& action) { return action.first; });
    return found == _actions.end() ? nullptr : found->second;
}

void Fields::Read(const JsonReader& reader, std::string_view skippedKey) const {
    const bool strict = reader.Context() && reader.Context()->assets;
    // Fields are overwritten one by one, so a failure leaves the earlier ones changed.
    for (const auto& [name, member] : reader.Members()) {
        if (!skippedKey.empty() && name == skippedKey)
            continue;
        if (const Field* field = Find(name))
            field->type->read(field->value, member);
        else if (strict)
            member.Fail("there is no such field");
    }
}

void Fields::Write(JsonWriter& writer) const {
    writer.BeginObject();
    for (const Field& field : _fields) {
        writer.Key(field.name);
        field.type->write(field.value, writer);
    }
    writer.EndObject();
}

void Fields::CopyFrom(const Fields& source, const Counterparts& counterparts) const {
    const auto typeName = [](const Field& field) { return field.type->name; };
    // Values are paired by index and cast from void*, so count and types must agree in order. This
    // is checked before the first copy, so a mismatch changes nothing.
    if (!std::ranges::equal(_fields, source._fields, {}, typeName, typeName))
        throw ArgumentError("The fields to copy are those of another type.", "source");
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].type->copy(_fields[i].value, source._fields[i].value, counterparts);
}

const Field* Fields::Find(std::string_view name) const {
    auto found = std::ranges::find(_fields, name, &Field::name);
    // An exact match wins over one that differs in letter case, wherever it stands in the list.
    if (found == _fields.end())
        found = std::ranges::find_if(_fields, [&](const Field& field) { return SameIdentifier(field.name, name); });
    return found == _fields.end() ? nullptr : &*found;
}

} // namespace Quorvane
