// Gives a scene object a rectangle that is tied to its parent's.
//
// The anchors mark a region of the parent's rectangle, in fractions of it. This rectangle is that region's size
// plus the size delta, and its pivot lies at the object's position. That position is the only record of where the
// rectangle is, so the object can be moved like any other; the anchored position is measured from it, and is what
// stays when the parent's rectangle or the anchors change. Every change takes effect at once, all the way down.
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvane {

class RectTransform final : public Component {
public:
    /// The object's own. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// In the object's local space, so the pivot is at (0, 0).
    const Rect& GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    void SetSize(Vector2 size);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// From the anchors' bottom left and top right corners to this rectangle's.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Along one axis (0 is x), draws the anchors together, so that the length no longer follows the parent's.
    void FixLength(int axis, float length);
    /// The same, and moves the rectangle to begin at `start` in the parent's space.
    void SetSpan(int axis, float start, float length);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    friend class Canvas;

    /// What a root canvas has put aside while it dictates the object's place and size.
    struct Takeover {
        Vector2 size;
        Vector3 ownScale;
    };

    void OnParentChanged(bool keptWorldPlace) override;
    void TakeOver(Vector2 size);
    void HandBack();

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Place() { Place(ParentRect()); }
    void Place(const Rect& parent);
    void Resize(Vector2 size);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};
    Vector2 _pendingPosition{0};         // The anchored position while there is no anchor point to measure from.
    std::optional<Vector2> _anchorPoint; // In the parent's space.
    std::optional<Takeover> _takeover;
    Rect _rect;
};

} // namespace Quorvane
