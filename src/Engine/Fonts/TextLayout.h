// Styled text, shaped once and then broken into lines and aligned in a box as often as the box changes.
//
// Lines break at a newline, after blanks and hyphens, and inside a word only when it is wider than the box.
// Capital letters are centred in their line, so that a label in the middle of a button looks it.
#pragma once

#include "Engine/Fonts/Font.h"
#include "Engine/Fonts/RichText.h"
#include "Engine/Math/Geometry.h"

#include <span>

namespace Quorvane {

struct TextFormat {
    float fontSize = 36;
    /// Text too large for its box shrinks, but not below this. 0 keeps the size.
    float minFontSize = 0;
    float lineSpacing = 1;   ///< Times the font's line height.
    Vector2 alignment{0.5f}; ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    GlyphId id = 0;
    Vector2 origin{0}; ///< On the baseline.
    float size = 0;    ///< Of an em.
    Rect cell;         ///< As wide as the glyph's advance and as high as its line.
    const TextStyle* style = nullptr;
};

class TextLayout {
public:
    /// How much bold text is thickened on each side, in ems.
    static constexpr float BoldWeight = 0.018f;

    TextLayout(const Font& font, RichText text, const TextFormat& format);
    TextLayout(const TextLayout&) = delete;

    const std::string& PlainText() const { return _text.text; }
    /// The room that the text takes at its full size when it may be `width` wide.
    Vector2 Measure(float width = Infinity) const;

    void Arrange(const Rect& box);
    /// The following tell of the last Arrange.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    float FittedFontSize() const { return _format.fontSize * _scale; }
    std::optional<std::string> LinkAt(Vector2 point) const;

private:
    enum class Kind : std::uint8_t { Letter, Hyphen, Blank, Newline };

    struct Item {
        ShapedGlyph glyph; ///< Scaled to the full font size.
        const TextStyle* style;
        Kind kind;
    };

    struct Line {
        std::size_t end = 0;  ///< Past its last item, not counting blanks.
        std::size_t next = 0; ///< Where the next line begins.
        float width = 0;
        float size = 0; ///< Of its largest letter.
        bool splitsWord = false;
    };

    struct Block {
        Vector2 size{0};
        bool splitsWord = false;
    };

    Line BreakLine(std::size_t begin, float width) const;
    Block MeasureBlock(float width) const;
    float HeightOf(const Line& line) const;
    float FitScale(Vector2 room) const;

    RichText _text;
    TextFormat _format;
    FontMetrics _metrics;
    std::vector<Item> _items;
    std::vector<PlacedGlyph> _placed;
    std::optional<Rect> _box;
    float _scale = 1;
};

} // namespace Quorvane
