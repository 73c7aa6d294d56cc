#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Time/Clock.h"

#include <string>
#include <string_view>

namespace Quorvane::Extensions::StringExtensions {

std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString);
/// `maxLength` counts UTF-16 units. A character that would be cut in half is left out.
std::string Truncate(std::string_view value, int maxLength);
std::string RemoveAllWhiteSpaces(std::string_view str);
/// A blank becomes "%20".
std::string EscapeURL(std::string_view url);
std::string ToTitleCase(std::string_view value);

// Rich text.
std::string ToBold(std::string_view str);
std::string ToItalic(std::string_view str);
std::string ToColor(std::string_view str, std::string_view clr);
std::string ToColor(std::string_view str, Color clr);
std::string ToSize(std::string_view str, int size);

/// Tries the invariant culture, then the current one.
DateTime StringToDateTime(std::string_view value, DateTime defaultValue);
/// The code itself when no region uses that currency.
std::string ToCurrencySymbol(std::string_view isoCode);
/// Lays JSON text out a value to a line. It does not check the text.
std::string FormatJson(std::string_view json, std::string_view indent = "  ");

} // namespace Quorvane::Extensions::StringExtensions
