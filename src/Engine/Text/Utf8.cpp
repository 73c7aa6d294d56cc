/*
 * Decodes and encodes UTF-8 one code point at a time with ICU's macros. All reading goes through
 * Decode, which moves on by at least one byte even over a broken sequence, so the loops here come
 * to an end.
 */
#include "Engine/Text/Utf8.h"

#include <unicode/utf8.h>

namespace Quorvane::Utf8 {
namespace {

/// Negative for a broken sequence.
UChar32 Decode(std::string_view text, std::size_t& position) {
    // The macro counts in 32 bits, so it gets a window of at most four bytes and not the whole
    // text.
    const std::string_view window = text.substr(position, U8_MAX_LENGTH);
    std::int32_t length = 0;
    UChar32 codePoint = 0;
    U8_NEXT(window.data(), length, static_cast<std::int32_t>(window.size()), codePoint);
    position += length;
    return codePoint;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const UChar32 codePoint = Decode(text, position);
    return codePoint < 0 ? Replacement : static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint) {
    // The macro below checks nothing, so the value must be a scalar by then.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint))
        codePoint = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        Decode(text, position);
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count)
        Decode(text, position);
    return text.substr(0, position);
}

bool IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        // Next would not do here, since a well-formed U+FFFD is valid text.
        if (Decode(text, position) < 0)
            return false;
    }
    return true;
}

} // namespace Quorvane::Utf8
