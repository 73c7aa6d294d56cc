// Shows a sprite or, without one, a box that is drawn exactly at any size: rounded, shaded, bordered, standing on
// a lip and casting a shadow.
#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Quorvane {

enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    const AssetRef<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Makes the rectangle one unit for each of the sprite's pixels.
    void SetNativeSize();

    /// The share that shows, from 0 to 1. A plain sprite is cut off; a sliced one or a box keeps both its ends.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Rect FilledPart(const Rect& whole) const;
    void PaintBox(Painter& painter, const Rect& rect) const;
    void PaintSprite(Painter& painter, Rect rect) const;
    void PaintSlices(Painter& painter, const Rect& rect) const;

    AssetRef<Sprite> _sprite;
    bool _sliced = false;
    bool _preserveAspect = false;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;

    float _radius = 0;
    Stroke _border;
    Stroke _lip;
    Shadow _shadow;
};

} // namespace Quorvane
