// The types that data can name.
//
// A type's full name is its namespaces and its name, joined by dots: "Quorvane.ShapeSystem.Visual". Data may
// leave out as many of the leading namespaces as it can without becoming ambiguous.
#pragma once

#include "Engine/Serialization/Serializable.h"

#include <deque>
#include <string>
#include <typeindex>

namespace Quorvane {

struct TypeInfo {
    std::string fullName;
    std::type_index type;
    std::unique_ptr<Serializable> (*create)();
};

class TypeRegistry {
public:
    /// Adding a type again changes nothing.
    template <class... Types>
    void Add() {
        (Add(typeid(Types), []() -> std::unique_ptr<Serializable> { return std::make_unique<Types>(); }), ...);
    }

    /// Throws DataError when the name fits no type, or several.
    const TypeInfo& Get(std::string_view name) const;
    /// Null for a type that has not been added.
    const TypeInfo* Find(const std::type_info& type) const;
    const std::deque<TypeInfo>& All() const { return _types; }

    static std::string FullNameOf(const std::type_info& type);

private:
    void Add(const std::type_info& type, std::unique_ptr<Serializable> (*create)());

    std::deque<TypeInfo> _types;
};

} // namespace Quorvane
