// Small helpers on UTF-8 text that depend on no culture. Views that come back point into the text that went in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Strings {

/// Without the Unicode white space at its ends.
std::string_view Trim(std::string_view text);
/// Without the given ASCII characters at its ends.
std::string_view Trim(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

/// One pass from left to right. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case by the rules that all languages share. For keys, ids and protocol text; `Culture` has the ones for people.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Capitalises each word and lowers the rest of it, but leaves words in all capitals alone.
std::string ToTitleCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace Quorvane::Strings
