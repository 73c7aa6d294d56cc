// Fields of a given width, most significant bit first, packed into bytes one after the other: the layout of the
// consent strings.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Platform {

class BitWriter {
public:
    /// The lowest `width` bits of `value`, of at most 64. Throws ArgumentError for a value that needs more.
    void Write(std::uint64_t value, int width);
    void Write(bool value) { Write(value ? 1u : 0u, 1); }

    std::size_t BitCount() const { return _bitCount; }
    /// The bits so far; the last byte is filled up with zeros.
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
    std::size_t _bitCount = 0;
};

} // namespace Quorvane::Platform
