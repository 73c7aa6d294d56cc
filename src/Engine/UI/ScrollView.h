// Shows part of a larger child, moved by dragging, flinging or the wheel. The viewport clips, and needs a graphic,
// which may be clear, to take touches between the things in it.
#pragma once

#include "Engine/UI/Layout.h"
#include "Engine/UI/PointerEvent.h"

namespace Quorvane {

class ScrollView final : public UiElement,
                         public ILayoutContent,
                         public IDragHandler,
                         public IWheelHandler,
                         public ITickable {
public:
    /// A child of the viewport, or null.
    RectTransform* Content() const { return _content.Get(); }
    /// The view's own rectangle unless another is authored.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRectTransform(); }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right one. Along an axis on which the
    /// content fits it is 0.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    float PreferredLength(int axis) const override { return ContentBox().Size()[axis]; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Tick() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    /// In the viewport's space, as are all lengths below.
    Rect ContentBox() const;
    Vector2 HiddenSize() const { return ContentBox().Size() - Viewport().Size(); }
    /// As far as the content's edges let it. Content that fits stays at the left and the top.
    void MoveBy(Vector2 offset);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    Vector2 _velocity{0};
    bool _dragging = false;
};

} // namespace Quorvane
