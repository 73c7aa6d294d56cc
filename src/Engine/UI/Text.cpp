/*
 * Keeps one shaped layout of the text and uses it for measuring, finding links and painting. A
 * setter that changes the text or its size drops the layout, and the next call that needs it
 * shapes it anew through Shaped(). Arranged() then places it in the current rectangle.
 */
#include "Engine/UI/Text.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", _text)
        .Add("fontSize", _format.fontSize)
        .Add("minFontSize", _format.minFontSize)
        .Add("lineSpacing", _format.lineSpacing)
        .Add("alignment", _format.alignment)
        .Add("wrap", _format.wrap)
        .Add("richText", _richText)
        .Add("outline", _outline)
        .Add("shadow", _shadow);
}

void Text::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    _layout.reset();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_format.fontSize, size) != size)
        _layout.reset();
}

TextLayout& Text::Shaped() const {
    if (!_layout) {
        _layout.emplace(Ui().GetFont(), _richText ? RichText::Parse(_text, _format.fontSize) : RichText::Plain(_text),
                        _format);
    }
    return *_layout;
}

const TextLayout& Text::Arranged() const {
    // Arranged on each call, since the rectangle can change without the layout being dropped.
    Shaped().Arrange(GetRectTransform().GetRect());
    return *_layout;
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    return Arranged().LinkAt(ScreenToLocal(Owner(), screenPoint));
}

float Text::PreferredLength(int axis) const {
    // The height depends on where lines break, so it is measured at the current width. This works
    // because layout settles x before y.
    return axis == 0 ? Shaped().Measure().x : Shaped().Measure(GetRectTransform().Size().x).y;
}

// Whole passes, so that no letter's outline covers its neighbour.
void Text::Paint(Painter& painter) {
    const TextLayout& layout = Arranged();
    // Text fitted to a smaller size takes its outline and shadow down with it: size 40 fitted to
    // 20 gives 0.5, so an outline of 4 spreads 2.
    const float shrink = _format.fontSize > 0 ? layout.FittedFontSize() / _format.fontSize : 1;
    const float spread = std::max(_outline.width, 0.0f) * shrink;
    const Color fade = Colors::White.WithAlpha(GetColor().a);
    if (_shadow.color.a > 0) {
        painter.Text(layout, {.color = Gradient::Flat(_shadow.color * fade),
                              .offset = _shadow.offset * shrink,
                              .spread = spread,
                              .blur = _shadow.blur * shrink});
    }
    if (spread > 0)
        painter.Text(layout, {.color = Gradient::Flat(_outline.color * fade), .spread = spread});
    // The letters go last, over shadow and outline, and only they take colours from tags.
    painter.Text(layout, {.color = Shading(), .takesTagColors = true});
}

} // namespace Quorvane
