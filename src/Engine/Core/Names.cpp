/*
 * Turns enumeration values into names and back by way of a table whose first entry stands for
 * FirstNamedValue, and makes compiler type names readable.
 */
#include "Engine/Core/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Quorvane {

std::string Detail::NameOfValue(std::span<const std::string_view> names, long long value) {
    // The table starts at -1, so value 3 reads entry 4.
    const bool inRange = value >= FirstNamedValue && value < FirstNamedValue + std::ssize(names);
    const std::string_view name = inRange ? names[value - FirstNamedValue] : std::string_view();
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int> Detail::ValueOfName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find_if(names, [&](std::string_view known) { return SameIdentifier(known, name); });
    // Unnamed values have empty entries, so an empty name would match the first of those.
    if (name.empty() || found == names.end())
        return std::nullopt;
    return FirstNamedValue + static_cast<int>(found - names.begin());
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching backwards from '<' skips colons in template arguments: "A::Box<B::Item>" gives
    // "Box<B::Item>". With no colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.find_last_of(':', name.find('<')) + 1);
}

bool SameIdentifier(std::string_view a, std::string_view b) {
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace Quorvane
