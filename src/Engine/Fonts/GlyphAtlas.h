// The distance fields of a font's glyphs, packed into pages. One field serves every size and effect. A glyph is
// made when it is first asked for and never moves, so nothing is paid at start-up.
#pragma once

#include "Engine/Fonts/Font.h"
#include "Engine/Math/Geometry.h"

#include <unordered_map>

namespace Quorvane {

class Bitmap;

class GlyphAtlas {
public:
    /// How far from a glyph's edge its field reaches, in ems. Outline and blur together must stay within it.
    static constexpr float Reach = 10 / 48.0f;

    struct Glyph {
        std::shared_ptr<const Bitmap> page; ///< Empty for a blank.
        Rect uv;
        Rect bounds; ///< In ems from the glyph's origin, the reach included.
    };

    /// The font must outlive the atlas.
    explicit GlyphAtlas(const Font& font) : _font(font) {}

    const Glyph& Get(GlyphId id);

private:
    Glyph Make(GlyphId id);
    /// Finds room on the last page, or starts another.
    Vector2Int Allocate(Vector2Int size);

    const Font& _font;
    std::unordered_map<GlyphId, Glyph> _glyphs;
    std::shared_ptr<Bitmap> _page;
    Vector2Int _cursor{0};
    int _rowHeight = 0;
};

} // namespace Quorvane
