// Identifiers, from one way of writing them to another.
#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Framework {

namespace StringUtils {
/// Breaks before every capital: "LevelStart" gives "level_start", "ABC" gives "a_b_c".
std::string PascalCaseToSnakeCase(std::string_view value);
} // namespace StringUtils

namespace StringExtensions {
/// Breaks between a small letter and a capital: "levelStart" gives "level_start", "ABC" gives "abc".
std::string CamelCaseToUnderlined(std::string_view value);
std::string CamelCaseToSpaced(std::string_view value);
/// The first word stays as it is: "my big WORLD" gives "myBigWorld".
std::string SpacedToCamelCase(std::string_view value);
} // namespace StringExtensions

} // namespace Quorvane::Framework
