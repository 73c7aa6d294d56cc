// Pixels in main memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
//
// A bitmap remembers which rows were written when, so that whoever keeps a copy fetches only those.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Quorvane {

enum class PixelFormat {
    Rgba,  ///< Four bytes, with straight alpha.
    Alpha, ///< One byte, which reads as white of that opacity.
};

class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    struct Rows {
        int first = 0;
        int count = 0;
    };

    /// Every byte starts as zero. Throws ArgumentError unless each side is from 1 to MaxSide.
    explicit Bitmap(Vector2Int size, PixelFormat format = PixelFormat::Rgba);

    /// Takes the bytes of a file. Throws DataError for anything but a sound PNG picture.
    static Bitmap DecodePng(std::string_view file);
    /// Throws Error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Vector2Int Size() const { return _size; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// These three throw ArgumentError for pixels outside the bitmap.
    Color32 Pixel(Vector2Int at) const;
    void SetPixel(Vector2Int at, Color32 color);
    /// Replaces a block with tightly packed pixels of the bitmap's own format, bottom row first.
    void Write(Vector2Int origin, Vector2Int size, std::span<const std::uint8_t> bytes);

    /// Grows with every write, and is never 0.
    std::uint64_t Revision() const { return _revision; }
    /// The shortest run that holds every row written after `revision`.
    Rows ChangedSince(std::uint64_t revision) const;

private:
    void RequireInside(Vector2Int origin, Vector2Int size) const;
    std::size_t OffsetOf(Vector2Int at) const;

    Vector2Int _size;
    PixelFormat _format;
    std::vector<std::uint8_t> _bytes;
    std::uint64_t _revision = 1;
    std::vector<std::uint64_t> _rowRevisions;
};

} // namespace Quorvane
