/*
 * Keeps the types that data can name and finds them by dotted name or by C++ type, each time by a
 * search through the same deque. Full names are made once, when a type is added.
 */
#include "Engine/Serialization/TypeRegistry.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Names.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {
namespace {

bool IsCalled(std::string_view fullName, std::string_view name) {
    // The suffix must start at a dot: "ShapeSystem.Visual" fits "Quorvane.ShapeSystem.Visual",
    // "sual" does not. Equal names end the test before the index could drop below zero.
    return fullName.ends_with(name) && (fullName == name || fullName[fullName.size() - name.size() - 1] == '.');
}

} // namespace

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    const TypeInfo* match = nullptr;
    for (const TypeInfo& type : _types) {
        if (!IsCalled(type.fullName, name))
            continue;
        // The search goes on after a match because a second one makes the name ambiguous.
        if (match)
            throw DataError(fmt::format("\"{}\" could be {} or {}", name, match->fullName, type.fullName));
        match = &type;
    }
    if (!match)
        throw DataError(fmt::format("there is no type \"{}\"", name));
    return *match;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = std::ranges::find(_types, std::type_index(type), &TypeInfo::type);
    return found == _types.end() ? nullptr : &*found;
}

std::string TypeRegistry::FullNameOf(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

void TypeRegistry::Add(const std::type_info& type, std::unique_ptr<Serializable> (*create)()) {
    // Growing a deque at its end leaves its elements in place, so pointers and references from
    // Find and Get outlast later additions.
    if (!Find(type))
        _types.push_back({FullNameOf(type), type, create});
}

} // namespace Quorvane
