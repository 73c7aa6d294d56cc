/*
 * Turns raw bytes into hex and Base64 text and back, with OpenSSL doing the Base64 itself. Both
 * decoders go through Decode, which brings either alphabet to the standard one and restores the
 * padding before OpenSSL sees the text. The URL encoder rewrites the standard encoder's result.
 * Flawed text gives nullopt, while too many bytes to encode throw.
 */
#include "Engine/Crypto/Encoding.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <span>

namespace Quorvane {
namespace {

constexpr std::size_t MaxSize = 1 << 30; // OpenSSL counts in ints.

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// `extras` are the alphabet's last two characters.
std::optional<std::string> Decode(std::string_view text, std::string_view extras) {
    // Padding comes off only where it fills a group of four, so "TQ==" passes and "TQ=" fails
    // below at its "=".
    for (int i = text.size() % 4 == 0 ? 2 : 0; i > 0 && text.ends_with('='); --i)
        text.remove_suffix(1);
    if (text.size() % 4 == 1 || text.size() > MaxSize)
        return std::nullopt;

    std::string standard(text);
    for (char& c : standard) {
        if (const std::size_t extra = extras.find(c); extra != extras.npos)
            c = "+/"[extra];
        else if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return std::nullopt;
    }
    standard.resize((text.size() + 3) / 4 * 4, '=');

    std::string bytes(standard.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), BytesOf(standard),
                        static_cast<int>(standard.size())) < 0)
        return std::nullopt;
    // OpenSSL counts padding as zero bytes. "TQ" is padded to "TQ==" and decodes to 3 bytes, of
    // which 2 * 3 / 4 = 1 is real.
    bytes.resize(text.size() * 3 / 4);
    return bytes;
}

} // namespace

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::span(BytesOf(bytes), bytes.size()), ""));
}

std::string ToBase64(std::string_view bytes) {
    if (bytes.size() > MaxSize)
        throw ArgumentError("Too many bytes to encode.", "bytes");
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string ToBase64Url(std::string_view bytes, Padding padding) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    if (padding == Padding::Drop)
        std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    return Decode(text, "+/");
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    return Decode(text, "-_");
}

} // namespace Quorvane
