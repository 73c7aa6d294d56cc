// All text in the engine is UTF-8. Nothing here trusts it to be well formed: a broken sequence reads as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorvane::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the code point at the byte `position`, which must lie inside the text, and moves `position` past it.
char32_t Next(std::string_view text, std::size_t& position);
/// A value that is no Unicode scalar is written as U+FFFD.
void Append(std::string& text, char32_t codePoint);

/// In code points.
std::size_t Length(std::string_view text);
/// The first `count` code points, or all there are.
std::string_view Prefix(std::string_view text, std::size_t count);

bool IsValid(std::string_view text);

} // namespace Quorvane::Utf8
