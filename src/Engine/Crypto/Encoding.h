// Bytes as text. Here, as everywhere in the engine, raw bytes are held in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// Lower-case.
std::string ToHex(std::string_view bytes);

enum class Padding { Keep, Drop };

std::string ToBase64(std::string_view bytes);
/// With "-" for "+" and "_" for "/".
std::string ToBase64Url(std::string_view bytes, Padding padding);

/// Both take text with or without its padding, and give nothing for any other flaw.
std::optional<std::string> FromBase64(std::string_view text);
std::optional<std::string> FromBase64Url(std::string_view text);

} // namespace Quorvane
