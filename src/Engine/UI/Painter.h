// Puts pictures, rounded boxes and text into a draw list, taking them in one object's local units.
#pragma once

#include "Engine/Fonts/GlyphAtlas.h"
#include "Engine/Fonts/TextLayout.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/UI/Gradient.h"
#include "Engine/UI/UiElement.h"

namespace Quorvane {

struct BoxEdge {
    float borderWidth = 0; ///< Inside the rectangle.
    Color borderColor;
    float blur = 0;
};

/// One pass over a text. Lengths are local units.
struct TextPass {
    Gradient color;
    bool takesTagColors = false;
    Vector2 offset{0};
    float spread = 0; ///< Thickens the letters.
    float blur = 0;
};

class Painter {
public:
    /// `tint` multiplies every colour.
    Painter(DrawList& list, GlyphAtlas& glyphs, const ScreenMatrix& toScreen, Color tint)
        : _list(list), _glyphs(glyphs), _toScreen(toScreen), _tint(tint) {}

    void Picture(const DrawList::Pixels& pixels, const Rect& rect, const Rect& uv, const Gradient& color);
    void RoundedBox(const Rect& rect, float radius, const Gradient& color, const BoxEdge& edge = {});
    void Text(const TextLayout& layout, const TextPass& pass);

private:
    using Quad = std::array<DrawList::Vertex, 4>;

    Quad MakeQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const Gradient& color) const;
    void Letter(const PlacedGlyph& glyph, const TextPass& pass, const Gradient& color);
    float UnitsPerPixel() const;

    DrawList& _list;
    GlyphAtlas& _glyphs;
    ScreenMatrix _toScreen;
    Color _tint;
};

} // namespace Quorvane
