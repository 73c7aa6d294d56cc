#pragma once

#include "Engine/Serialization/Mapping.h"

namespace Quorvane::Veltra::Halvex {

/// A member of an answer that may be left out or null. One of another kind is a DataError.
template <class T>
T MemberOr(const JsonReader& record, std::string_view name, T fallback = {}) {
    const std::optional<JsonReader> member = record.FindMember(name);
    return member && !member->IsNull() ? ReadValue<T>(*member) : fallback;
}

} // namespace Quorvane::Veltra::Halvex
