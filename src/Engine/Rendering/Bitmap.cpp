/*
 * Keeps pixels as one tightly packed byte array and converts to and from PNG by flipping the rows.
 * OffsetOf gives both addresses and lengths, and RequireInside guards the pixel accessors before
 * they use an offset. Write, through which SetPixel also goes, stamps the rows it touches with a
 * new revision, which ChangedSince compares with the caller's.
 */
#include "Engine/Rendering/Bitmap.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace Quorvane {

namespace {

bool IsValidSize(Vector2Int size) {
    return size.x >= 1 && size.y >= 1 && size.x <= Bitmap::MaxSide && size.y <= Bitmap::MaxSide;
}

/// Picture files begin with their top row.
std::vector<std::uint8_t> UpsideDown(std::span<const std::uint8_t> bytes, std::size_t rowBytes) {
    std::vector<std::uint8_t> flipped(bytes.size());
    // With three rows of 4 bytes, offset 0 lands at 8, 4 at 4 and 8 at 0.
    for (std::size_t offset = 0; offset < bytes.size(); offset += rowBytes)
        std::copy_n(&bytes[offset], rowBytes, &flipped[bytes.size() - rowBytes - offset]);
    return flipped;
}

} // namespace

Bitmap::Bitmap(Vector2Int size, PixelFormat format) : _size(size), _format(format) {
    if (!IsValidSize(size))
        throw ArgumentError(fmt::format("A bitmap cannot be {} by {} pixels.", size.x, size.y), "size");
    // The offset of the row past the top is the size of the whole bitmap in bytes.
    _bytes.resize(OffsetOf({0, size.y}));
    _rowRevisions.resize(size.y, _revision);
}

Bitmap Bitmap::DecodePng(std::string_view file) {
    // Without this test the decoder would try its other formats too.
    const bool isPng = file.starts_with("\x89PNG");

    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = SaturatingCast<int>(static_cast<double>(file.size()));
    Vector2Int size{0};
    int channels = 0;
    // The header alone gives the size, so an oversized picture is refused before its pixels are
    // decoded.
    if (!isPng || !stbi_info_from_memory(bytes, length, &size.x, &size.y, &channels) || !IsValidSize(size))
        throw DataError(fmt::format("not a PNG picture of at most {0} by {0} pixels", MaxSide));

    // The 4 asks for RGBA whatever channels the file has, which matches the default format of the
    // bitmap below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, &channels, 4), &stbi_image_free);
    if (!pixels)
        throw DataError("the PNG picture is damaged");

    Bitmap bitmap(size);
    bitmap._bytes = UpsideDown({pixels.get(), bitmap._bytes.size()}, bitmap.OffsetOf({0, 1}));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int length) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), length);
    };
    const auto rows = UpsideDown(_bytes, OffsetOf({0, 1}));
    const bool encoded = stbi_write_png_to_func(write, &stream, _size.x, _size.y, BytesPerPixel(), rows.data(), 0);
    // Closing flushes the stream, so a failure of the last write shows in the test below.
    stream.close();
    if (!encoded || !stream)
        throw Error(fmt::format("{}: cannot be written", file.string()));
}

Color32 Bitmap::Pixel(Vector2Int at) const {
    RequireInside(at, {1, 1});
    const std::uint8_t* pixel = &_bytes[OffsetOf(at)];
    return _format == PixelFormat::Rgba ? Color32{pixel[0], pixel[1], pixel[2], pixel[3]} : Color32{.a = pixel[0]};
}

void Bitmap::SetPixel(Vector2Int at, Color32 color) {
    const std::array channels{color.r, color.g, color.b, color.a};
    // For Alpha the last single channel is the alpha; the colour is dropped.
    Write(at, {1, 1}, std::span(channels).last(BytesPerPixel()));
}

void Bitmap::Write(Vector2Int origin, Vector2Int size, std::span<const std::uint8_t> bytes) {
    // Comes first, because a negative height would turn into a huge unsigned number in the product
    // below.
    RequireInside(origin, size);
    const std::size_t rowBytes = OffsetOf({size.x, 0});
    if (bytes.size() != rowBytes * size.y)
        throw ArgumentError("The bytes do not fill the block exactly.", "bytes");

    ++_revision;
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(bytes.data() + row * rowBytes, rowBytes, _bytes.data() + OffsetOf({origin.x, origin.y + row}));
        _rowRevisions[origin.y + row] = _revision;
    }
}

Bitmap::Rows Bitmap::ChangedSince(std::uint64_t revision) const {
    const auto isNewer = [&](std::uint64_t row) { return row > revision; };
    const auto first = std::find_if(_rowRevisions.begin(), _rowRevisions.end(), isNewer);
    if (first == _rowRevisions.end())
        return {};
    // base() points one past the last newer row. Row revisions 1, 3, 1, 4, 1 and revision 2 give
    // first 1, count 3, with the unchanged row between included.
    const auto end = std::find_if(_rowRevisions.rbegin(), _rowRevisions.rend(), isNewer).base();
    return {static_cast<int>(first - _rowRevisions.begin()), static_cast<int>(end - first)};
}

void Bitmap::RequireInside(Vector2Int origin, Vector2Int size) const {
    // Subtracting the origin avoids the overflow that origin + size could have. In a width of 10,
    // a block of 3 at 8 fails, as 3 > 2; an empty block at 10 passes.
    for (int axis = 0; axis < 2; ++axis)
        if (origin[axis] < 0 || size[axis] < 0 || size[axis] > _size[axis] - origin[axis])
            throw ArgumentError("The pixels lie outside the bitmap.");
}

std::size_t Bitmap::OffsetOf(Vector2Int at) const {
    return (static_cast<std::size_t>(at.y) * _size.x + at.x) * BytesPerPixel();
}

} // namespace Quorvane
