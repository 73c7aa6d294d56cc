// The names of types and of enumeration values, read from the compiler so that nobody has to list them twice.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quorvane {
namespace Detail {

/// Cuts "X" out of "... [T = X]".
constexpr std::string_view TemplateArgumentOf(std::string_view signature) {
    const std::size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.size() - 1 - start);
}

/// Empty for a number that has no name; the compiler prints those as "(Enum)7".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view text = TemplateArgumentOf(__PRETTY_FUNCTION__);
    const std::string_view last = text.substr(text.find_last_of(":)") + 1);
    return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

inline constexpr int FirstNamedValue = -1;

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Offsets>(std::integer_sequence<int, Offsets...>) {
    return std::array{EnumeratorName<static_cast<Enum>(FirstNamedValue + Offsets)>()...};
}(std::make_integer_sequence<int, 66>());

std::string NameOfValue(std::span<const std::string_view> names, long long value);
std::optional<int> ValueOfName(std::span<const std::string_view> names, std::string_view name);

} // namespace Detail

/// With its namespaces, as in "Quorvane::Camera". The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::TemplateArgumentOf(__PRETTY_FUNCTION__);
}

std::string TypeName(const std::type_info& type);
/// Without namespaces, as in "Camera".
std::string ShortTypeName(const std::type_info& type);

/// The enumerator as it is spelt in the code. Values without a name, or outside -1 to 64, give their number.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return Detail::NameOfValue(Detail::EnumeratorNames<Enum>, static_cast<long long>(value));
}

/// Letter case does not matter.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = Detail::ValueOfName(Detail::EnumeratorNames<Enum>, name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Compares identifiers, ignoring the case of the letters A to Z.
bool SameIdentifier(std::string_view a, std::string_view b);

} // namespace Quorvane
