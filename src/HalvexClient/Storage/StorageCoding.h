// How keys and values of the key-value storage look on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Veltra::Halvex {

/// The most that a compressed value may unpack to. A value that declares more is taken as damaged.
inline constexpr std::uint64_t MaxUnpackedValueSize = 16 << 20;

/// "[my]/[client]/" and the key's bytes, letters and digits as they are, any other byte as "_" and two hex digits.
std::string ClientWideKey(std::string_view key);

/// The classic stand-alone LZMA layout in Base64: 5 bytes of coder properties (a 16 KiB dictionary), the length as
/// 8 bytes little-endian, then the stream.
std::string PackValue(std::string_view text);
/// Nothing for what is no such layout, is damaged, or unpacks to more than MaxUnpackedValueSize. A length of all
/// ones, which stand-alone encoders write when they do not know it, is taken as unknown.
std::optional<std::string> UnpackValue(std::string_view packed);

} // namespace Quorvane::Veltra::Halvex
