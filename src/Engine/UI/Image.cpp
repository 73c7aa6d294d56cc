/*
 * Draws a box, a sliced sprite or a plain sprite, as Paint decides from the sprite and the sliced
 * flag. A box or sliced sprite is laid out anew inside the filled part, while a plain sprite has
 * its rectangle and its texture area cut alike.
 */
#include "Engine/UI/Image.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Painter.h"

namespace Quorvane {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", _sprite)
        .Add("sliced", _sliced)
        .Add("preserveAspect", _preserveAspect)
        .Add("fillAmount", _fillAmount)
        .Add("fillOrigin", _fillOrigin)
        .Add("radius", _radius)
        .Add("border", _border)
        .Add("lip", _lip)
        .Add("shadow", _shadow);
}

void Image::SetNativeSize() {
    if (_sprite)
        GetRectTransform().SetSize(_sprite->GetRect().Size());
}

// Works in whatever units the rectangle has, so it serves for texture coordinates too. A width of
// 200 filled to 0.25 from the left loses 150 at its right end; from the right, the lower edge
// moves up by 150 instead.
Rect Image::FilledPart(const Rect& whole) const {
    const int axis = _fillOrigin == FillOrigin::Left || _fillOrigin == FillOrigin::Right ? 0 : 1;
    const float empty = whole.Size()[axis] * (1 - Clamp01(_fillAmount));
    Vector2 min = whole.Min();
    Vector2 max = whole.Max();
    if (_fillOrigin == FillOrigin::Left || _fillOrigin == FillOrigin::Bottom)
        max[axis] -= empty;
    else
        min[axis] += empty;
    return Rect::Between(min, max);
}

void Image::Paint(Painter& painter) {
    const Rect& rect = GetRectTransform().GetRect();
    // Phrased as a negation so that NaN is turned away as well. The later divisions by width and
    // height rely on this.
    if (!(_fillAmount > 0 && rect.width > 0 && rect.height > 0))
        return;
    if (!_sprite)
        PaintBox(painter, FilledPart(rect));
    else if (_sliced)
        PaintSlices(painter, FilledPart(rect));
    else
        PaintSprite(painter, rect);
}

void Image::PaintBox(Painter& painter, const Rect& rect) const {
    // Shadow, lip and face are painted in this order, each over the one before.
    if (_shadow.color.a > 0) {
        painter.RoundedBox(Rect::Between(rect.Min() + _shadow.offset, rect.Max() + _shadow.offset), _radius,
                           Gradient::Flat(_shadow.color.WithAlpha(_shadow.color.a * GetColor().a)),
                           {.blur = _shadow.blur});
    }
    const float lip = std::clamp(_lip.width, 0.0f, rect.height);
    if (lip > 0)
        painter.RoundedBox(rect, _radius, Gradient::Flat(_lip.color.WithAlpha(_lip.color.a * GetColor().a)));

    // The lip was painted as the full box, and the face covers all but its lowest band. With a
    // height of 100 and a lip of 8, the face is 92 high.
    const Rect face = Rect::Between(rect.Min() + Vector2(0, lip), rect.Max());
    if (_radius > 0 || _border.width > 0)
        painter.RoundedBox(face, _radius, Shading(), {.borderWidth = _border.width, .borderColor = _border.color});
    else
        painter.Picture(nullptr, face, {}, Shading());
}

void Image::PaintSprite(Painter& painter, Rect rect) const {
    if (_preserveAspect) {
        const Vector2 native = _sprite->GetRect().Size();
        const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
        // The pivot is the local origin, so the fitted picture stays put there. A 50 by 50 sprite
        // in a 200 by 100 rectangle is doubled to 100 by 100 and, with a pivot of 0.5, runs from
        // -50 to 50.
        const Vector2 min = -size * GetRectTransform().Pivot();
        rect = Rect::Between(min, min + size);
    }
    painter.Picture(_sprite->GetTexture()->Pixels(), FilledPart(rect), FilledPart(_sprite->UvRect()), Shading());
}

void Image::PaintSlices(Painter& painter, const Rect& rect) const {
    const Vector4 border = _sprite->Border();
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // Borders that do not fit shrink, and by the same factor both ways, so that round corners stay round.
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a width of 20 give 0.5, so each takes 10. The limit of 1 keeps them
    // from growing in a large rectangle.
    const float scale = std::min({room.x, room.y, 1.0f});

    const Rect uv = _sprite->UvRect();
    const Vector2 texels = _sprite->GetTexture()->Size();
    const Vector2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // The texture is cut at the full borders even when those on screen have shrunk, so corners are
    // scaled down, not cropped.
    const Vector2 uvCuts[] = {uv.Min(), uv.Min() + low / texels, uv.Max() - high / texels, uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vector2* at) {
                return Rect::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            // Each cell gets its own section of the shading, so that the gradient runs once over
            // the whole image and does not start again in every row.
            painter.Picture(_sprite->GetTexture()->Pixels(), cell(cuts), cell(uvCuts),
                            Shading().Section(rect, cell(cuts)));
        }
    }
}

} // namespace Quorvane
