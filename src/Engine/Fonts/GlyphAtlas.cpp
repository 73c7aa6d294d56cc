/*
 * Makes a glyph's distance field on first request and packs it into a page of fixed size. Get
 * looks in the cache, Make builds what is missing, and Allocate finds its place, filling pages row
 * by row.
 */
#include "Engine/Fonts/GlyphAtlas.h"

#include "Engine/Fonts/DistanceField.h"
#include "Engine/Rendering/Bitmap.h"

namespace Quorvane {
namespace {

constexpr float TexelsPerEm = 48;
constexpr int ReachInTexels = static_cast<int>(GlyphAtlas::Reach * TexelsPerEm + 0.5f);
constexpr int PageSide = 1024;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(GlyphId id) {
    auto found = _glyphs.find(id);
    if (found == _glyphs.end())
        found = _glyphs.emplace(id, Make(id)).first;
    // The map keeps its elements in place as it grows, so earlier references stay valid.
    return found->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(GlyphId id) {
    const DistanceField field = DistanceField::Of(_font.Outline(id), TexelsPerEm, ReachInTexels);
    if (field.texels.empty())
        return {};
    // Must come before the write, since it may replace _page.
    const Vector2Int at = Allocate(field.size);
    _page->Write(at, field.size, field.texels);
    const auto scaled = [&](Vector2Int corner, float unit) {
        return Rect::Between(Vector2(corner) / unit, Vector2(corner + field.size) / unit);
    };
    return {.page = _page, .uv = scaled(at, PageSide), .bounds = scaled(field.origin, TexelsPerEm)};
}

Vector2Int GlyphAtlas::Allocate(Vector2Int size) {
    if (_cursor.x + size.x > PageSide)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    // Glyphs share ownership of their page, so a full one lives on when _page moves to the next.
    if (!_page || _cursor.y + size.y > PageSide) {
        _page = std::make_shared<Bitmap>(Vector2Int(PageSide), PixelFormat::Alpha);
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return {std::exchange(_cursor.x, _cursor.x + size.x), _cursor.y};
}

} // namespace Quorvane
