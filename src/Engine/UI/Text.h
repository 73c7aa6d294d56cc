// Shows rich text (see RichText.h) in its rectangle. It is shaped again only when the text or its format changes.
#pragma once

#include "Engine/Fonts/TextLayout.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Quorvane {

class Text final : public Graphic, public ILayoutContent {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// As it is read on the screen, without its tags.
    const std::string& PlainText() const { return Shaped().PlainText(); }

    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size);

    /// The id of the link under a screen point, if any.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    float PreferredLength(int axis) const override;
    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    TextLayout& Shaped() const;
    const TextLayout& Arranged() const;

    std::string _text;
    TextFormat _format;
    /// In data, "richText"; off for text from outside, which must show as it is.
    bool _richText = true;
    Stroke _outline;
    Shadow _shadow;
    mutable std::optional<TextLayout> _layout;
};

} // namespace Quorvane
