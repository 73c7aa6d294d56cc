/*
 * Appends values bit by bit to a byte string, opening a zeroed byte whenever the last one is full.
 */
#include "Platform/Consent/BitWriter.h"

#include "Engine/Core/Errors.h"

namespace Quorvane::Platform {

void BitWriter::Write(std::uint64_t value, int width) {
    // A width of 64 skips the shift, because shifting a 64-bit value by 64 is undefined.
    if (width < 0 || width > 64 || (width < 64 && value >> width != 0))
        throw ArgumentError("The value does not fit in " + std::to_string(width) + " bits.", "value");
    for (int bit = width - 1; bit >= 0; --bit) {
        if (_bitCount % 8 == 0)
            _bytes.push_back('\0');
        // Write(5, 3) on an empty writer sets 0x80 and then 0x20, which leaves the byte 0xA0.
        if ((value >> bit & 1u) != 0)
            _bytes.back() = static_cast<char>(_bytes.back() | 0x80 >> _bitCount % 8);
        ++_bitCount;
    }
}

} // namespace Quorvane::Platform
