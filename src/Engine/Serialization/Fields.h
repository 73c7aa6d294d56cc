// A type lists its fields once, and that list serves reading, writing, copying and validation:
//
//   void Gate::Describe(Fields& fields) {
//       SmartComponent::Describe(fields);
//       fields.Add("GateSO", _tuning).Add("ColorData", _color);
//   }
//
// Any struct with a Describe(Fields&) member will do. Include Mapping.h where a Describe is defined.
#pragma once

#include "Engine/Core/Names.h"

#include <any>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvane {

class Fields;
class JsonReader;
class JsonWriter;
class Object;

/// In a tree that is being copied, the copy of each original. Handles to anything else stay as they are.
using Counterparts = std::unordered_map<const Object*, Object*>;

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

/// What can be done with a value whose type is not known.
struct ValueType {
    std::string_view name;
    void (*read)(void* value, const JsonReader& reader);
    void (*write)(const void* value, JsonWriter& writer);
    void (*copy)(void* to, const void* from, const Counterparts& counterparts);
    void (*describe)(void* value, Fields& fields);
};

template <class T>
const ValueType& ValueTypeOf();

struct Field {
    std::string_view name;
    void* value;
    const ValueType* type;
    /// Whatever else was given to Add, for tools such as validators to look for.
    std::vector<std::any> attributes;

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return type->name == TypeName<T>() ? static_cast<T*>(value) : nullptr;
    }

    /// The fields of the record that this field holds, if it holds one.
    Fields Inner() const;
};

/// The fields of one instance, which must outlive this list.
class Fields {
public:
    template <Described T>
    static Fields Of(const T& instance) {
        Fields fields;
        const_cast<T&>(instance).Describe(fields); // Describing changes nothing.
        return fields;
    }

    /// `name` is the key in JSON, and must be a literal.
    template <class T, class... Attributes>
    Fields& Add(std::string_view name, T& value, Attributes... attributes) {
        _fields.push_back({name, &value, &ValueTypeOf<T>(), {std::any(std::move(attributes))...}});
        return *this;
    }

    /// Offers an operation to authored events.
    Fields& AddAction(std::string_view name, std::function<void()> action);

    std::span<const Field> All() const { return _fields; }
    /// Empty when there is none of that name.
    std::function<void()> FindAction(std::string_view name) const;

    /// Overwrites the fields that the object mentions and leaves the others. Keys match in any letter case.
    /// `skippedKey` is a member that the caller has dealt with.
    void Read(const JsonReader& reader, std::string_view skippedKey = {}) const;
    void Write(JsonWriter& writer) const;
    /// `source` describes an instance of the same type.
    void CopyFrom(const Fields& source, const Counterparts& counterparts = {}) const;

private:
    const Field* Find(std::string_view name) const;

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> _actions;
};

} // namespace Quorvane
