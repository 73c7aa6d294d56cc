/*
 * Turns rectangles, rounded boxes and glyphs into quads for the draw list. MakeQuad takes the
 * corners to the screen and applies the tint, so the other methods work in local units. Text draws
 * its letters first and then its underlines, which are rounded boxes themselves. Quads are grown
 * or trimmed to cover soft edges without shading many empty pixels.
 */
#include "Engine/UI/Painter.h"

namespace Quorvane {
namespace {

constexpr float ItalicSlant = 0.2f;
constexpr float UnderlineDepth = 0.17f; // These two in ems.
constexpr float UnderlineThickness = 0.07f;

// Bottom left, bottom right, top right, top left. MakeQuad relies on this order to give the first
// two corners the bottom colour, and Letter on 0 and 2 being opposite.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

Rect Grown(const Rect& rect, float margin) {
    return Rect::Between(rect.Min() - margin, rect.Max() + margin);
}

} // namespace

Painter::Quad Painter::MakeQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const Gradient& color) const {
    const std::array<Vector2, 4> uvs = CornersOf(uv);
    const Color32 colors[] = {Color32::From(color.bottom * _tint), Color32::From(color.top * _tint)};
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {_toScreen * Vector3(corners[i], 1), uvs[i], colors[i / 2]};
    return quad;
}

// The matrix columns hold the pixels per unit along x and y, and the smaller one decides: 2 and 4
// give 0.5. The floor keeps a collapsed object from dividing by zero and limits the result to 100.
float Painter::UnitsPerPixel() const {
    return 1 / std::max(std::min(glm::length(_toScreen[0]), glm::length(_toScreen[1])), 0.01f);
}

void Painter::Picture(const DrawList::Pixels& pixels, const Rect& rect, const Rect& uv, const Gradient& color) {
    if (rect.width > 0 && rect.height > 0)
        _list.AddQuad(pixels, MakeQuad(CornersOf(rect), uv, color));
}

void Painter::RoundedBox(const Rect& rect, float radius, const Gradient& color, const BoxEdge& edge) {
    if (!(rect.width > 0 && rect.height > 0))
        return;
    // The border stops at half the shorter side, so the inner size cannot turn negative: a 40 by
    // 20 box with border 15 gets 10, which leaves 20 by 0.
    const float halfSide = std::min(rect.width, rect.height) / 2;
    const float border = std::min(edge.borderWidth, halfSide);
    const Rect cover = Grown(rect, edge.blur + UnitsPerPixel());
    // The quad's uv carries positions measured from the box's centre, not texture coordinates.
    const Rect places = Rect::Between(cover.Min() - rect.Center(), cover.Max() - rect.Center());
    // The vertices' alpha already carries the tint's.
    const Color32 borderColor = Color32::From(edge.borderColor * _tint.WithAlpha(1));
    _list.AddRoundedRect(MakeQuad(CornersOf(cover), places, color.Section(rect, cover)), rect.Size() - 2 * border,
                         std::max(std::min(radius, halfSide) - border, 0.0f),
                         {.outlineColor = borderColor, .outlineWidth = border, .softness = edge.blur});
}

void Painter::Text(const TextLayout& layout, const TextPass& pass) {
    const auto colorOf = [&](const PlacedGlyph& glyph) {
        const std::optional<Color>& tag = glyph.style->color;
        if (!tag)
            return pass.color;
        // A tag's colour either replaces the gradient, faded by the pass's top alpha, or leaves
        // the gradient alone and lends it only the tag's alpha.
        return pass.takesTagColors ? Gradient::Flat(tag->WithAlpha(tag->a * pass.color.top.a))
                                   : pass.color * Colors::White.WithAlpha(tag->a);
    };
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs();
    for (const PlacedGlyph& glyph : glyphs)
        Letter(glyph, pass, colorOf(glyph));

    // Each run of neighbours with one style on one line gets a single stroke. Here `last` ends on
    // the run's final glyph, so the step moves to the next run.
    for (auto first = glyphs.begin(), last = first; first != glyphs.end(); first = ++last) {
        while (last + 1 != glyphs.end() && last[1].style == first->style && last[1].cell.y == first->cell.y)
            ++last;
        if (!first->style->underline)
            continue;
        // At size 20 the stroke's lower edge lies 3.4 below the origin and it is 1.4 thick.
        const Rect line{first->cell.x + pass.offset.x, first->origin.y - UnderlineDepth * first->size + pass.offset.y,
                        last->cell.Max().x - first->cell.x, UnderlineThickness * first->size};
        RoundedBox(Grown(line, pass.spread), Infinity, Gradient::Flat(colorOf(*first).bottom), {.blur = pass.blur});
    }
}

void Painter::Letter(const PlacedGlyph& glyph, const TextPass& pass, const Gradient& color) {
    const GlyphAtlas::Glyph& picture = _glyphs.Get(glyph.id);
    if (!picture.page || !(glyph.size > 0))
        return;
    // In ems. What the field cannot hold is given up, or the whole quad would show.
    const float room = std::max(GlyphAtlas::Reach - UnitsPerPixel() / glyph.size, 0.0f);
    const float weight = glyph.style->bold ? TextLayout::BoldWeight : 0;
    const float spread = std::min(pass.spread / glyph.size + weight, room);
    // Half of the blur reaches outwards, so spread plus blur / 2 must fit the room. With room 0.2
    // and spread 0.05, a blur of 0.5 is cut to 0.3, and nothing is left to trim.
    const float blur = std::min(pass.blur / glyph.size, 2 * (room - spread));

    // Pixels that stay empty still cost their shading, so the unused rim of the field is cut off.
    const float unused = room - spread - blur / 2;
    const Rect bounds = Grown(picture.bounds, -unused);
    const Rect uv = Grown(picture.uv, -unused * picture.uv.width / picture.bounds.width);

    std::array<Vector2, 4> corners = CornersOf(bounds);
    for (Vector2& corner : corners) {
        // Bold thickens both sides, so the shift by its weight keeps the left edge in place. The
        // slant grows with height: 0.7 em up moves 0.14 em to the right.
        corner.x += weight + (glyph.style->italic ? corner.y * ItalicSlant : 0);
        corner = glyph.origin + pass.offset + corner * glyph.size;
    }
    const Gradient section = color.Section(glyph.cell, Rect::Between(corners[0], corners[2]));
    constexpr float levelsPerEm = 0.5f / GlyphAtlas::Reach;
    _list.AddDistanceFieldQuad(picture.page, MakeQuad(corners, uv, section),
                               {.softness = blur * levelsPerEm, .dilation = spread * levelsPerEm});
}

} // namespace Quorvane
