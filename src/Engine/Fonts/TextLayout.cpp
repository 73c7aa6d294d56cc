/*
 * Shapes text once into items at full font size, then breaks and places them anew when the box
 * changes. BreakLine decides where a line ends for both measuring and placing, so the two agree.
 * Arrange gets its scale from FitScale, then walks the lines from the top. Items and placed glyphs
 * point at styles inside _text, whose spans must not change after construction.
 */
#include "Engine/Fonts/TextLayout.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// A box sized to its text must hold it, whatever rounding has done to the size on the way.
constexpr float Slack = 0.01f;
constexpr int FitSteps = 8;

} // namespace

TextLayout::TextLayout(const Font& font, RichText text, const TextFormat& format)
    : _text(std::move(text)), _format(format), _metrics(font.Metrics()) {
    auto span = _text.spans.begin();
    for (ShapedGlyph glyph : font.Shape(_text.text)) {
        const char first = _text.text[glyph.byte];
        if (first == '\r')
            continue;
        // Glyphs come in text order and spans have no gaps, so one pass over both finds each
        // glyph's span.
        while (span->end <= glyph.byte)
            ++span;
        // The space's glyph brings its own byte, 0, so the span has to be looked up first.
        if (first == '\t')
            glyph = font.Shape(" ").front();
        const float size = _format.fontSize * span->style.sizeFactor;
        glyph.advance = (glyph.advance + (span->style.bold ? 2 * BoldWeight : 0)) * size;
        glyph.offset *= size;
        const Kind kind = first == '\n'                   ? Kind::Newline
                          : first == ' ' || first == '\t' ? Kind::Blank
                          : first == '-'                  ? Kind::Hyphen
                                                          : Kind::Letter;
        _items.push_back({glyph, &span->style, kind});
    }
}

TextLayout::Line TextLayout::BreakLine(std::size_t begin, float width) const {
    Line line{.end = begin, .size = _format.fontSize * _items[begin].style->sizeFactor};
    std::optional<Line> lastChance;
    float pen = 0;
    for (std::size_t i = begin; i < _items.size(); ++i) {
        const Item& item = _items[i];
        line.next = i + 1;
        if (item.kind == Kind::Newline)
            break;
        pen += item.glyph.advance;
        if (item.kind != Kind::Blank) {
            // Blanks never overflow and may hang over the edge. A line takes at least one other
            // glyph however narrow the box, which keeps the callers' loops moving.
            if (_format.wrap && pen > width + Slack && line.end > begin && item.glyph.advance > 0) {
                line.next = i;
                line.splitsWord = true;
                return lastChance.value_or(line);
            }
            line.end = i + 1;
            line.width = pen;
            line.size = std::max(line.size, _format.fontSize * item.style->sizeFactor);
        }
        // A hyphen that opens a word is a minus sign.
        const bool joinsWords = item.kind == Kind::Hyphen && i > begin && _items[i - 1].kind == Kind::Letter;
        // Keeps the line so far to return to on overflow. With letters 10 wide, a blank of 5 and a
        // width of 30, "aa bb" reaches 35 at the first b and goes back to the line of width 20,
        // whose next is that b.
        if (joinsWords || (item.kind == Kind::Blank && line.end > begin))
            lastChance = line;
    }
    return line;
}

float TextLayout::HeightOf(const Line& line) const {
    return line.size * _metrics.lineHeight * _format.lineSpacing;
}

TextLayout::Block TextLayout::MeasureBlock(float width) const {
    Block block;
    for (std::size_t begin = 0; begin < _items.size();) {
        const Line line = BreakLine(begin, width);
        block.size = {std::max(block.size.x, line.width), block.size.y + HeightOf(line)};
        block.splitsWord |= line.splitsWord;
        begin = line.next;
    }
    return block;
}

Vector2 TextLayout::Measure(float width) const {
    return MeasureBlock(width).size;
}

float TextLayout::FitScale(Vector2 room) const {
    const auto fits = [&](float scale) {
        // Widening the room instead of shrinking the text gives the same breaks: at scale 0.5, a
        // box 100 wide holds lines of 200.
        const Block block = MeasureBlock(room.x / scale);
        return !block.splitsWord && glm::all(glm::lessThanEqual(block.size * scale, room + Slack));
    };
    if (!(_format.minFontSize > 0 && _format.minFontSize < _format.fontSize) || fits(1))
        return 1;
    float low = _format.minFontSize / _format.fontSize;
    float high = 1;
    // From a low of 0.5, 8 halvings leave a gap of about 0.002. In the end low either fits or is
    // still the minimum, at which text may overflow.
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void TextLayout::Arrange(const Rect& box) {
    if (_box == box)
        return;
    _box = box;
    _scale = FitScale(box.Size());
    _placed.clear();

    const float width = box.width / _scale;
    // y runs up. In a box from 0 to 100, centred text 40 high has its top at Lerp(40, 100, 0.5) =
    // 70.
    float top = Lerp(box.y + Measure(width).y * _scale, box.Max().y, _format.alignment.y);
    for (std::size_t begin = 0; begin < _items.size();) {
        const Line line = BreakLine(begin, width);
        const float height = HeightOf(line) * _scale;
        Vector2 pen{box.x + (box.width - line.width * _scale) * _format.alignment.x,
                    top - (height + line.size * _scale * _metrics.capHeight) / 2};
        top -= height;
        for (std::size_t i = begin; i < line.end; ++i) {
            const Item& item = _items[i];
            const float advance = item.glyph.advance * _scale;
            _placed.push_back({.id = item.glyph.id,
                               .origin = pen + item.glyph.offset * _scale,
                               .size = FittedFontSize() * item.style->sizeFactor,
                               .cell = {pen.x, top, advance, height},
                               .style = item.style});
            pen.x += advance;
        }
        begin = line.next;
    }
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    // Cells are tested rather than outlines, so the gaps in and around letters count too.
    for (const PlacedGlyph& glyph : _placed) {
        if (glyph.style->link >= 0 && glyph.cell.Contains(point))
            return _text.links[glyph.style->link];
    }
    return std::nullopt;
}

} // namespace Quorvane
