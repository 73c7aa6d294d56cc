// Something that is drawn in its object's rectangle: over its parent, and under its children and later siblings.
#pragma once

#include "Engine/UI/Gradient.h"
#include "Engine/UI/UiElement.h"

namespace Quorvane {

class Painter;

class Graphic : public UiElement {
public:
    /// Multiplies the graphic's face. Its alpha also fades the outline, border, lip and shadow.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether its rectangle takes touches, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    virtual void Paint(Painter& painter) = 0;

    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

    /// The colour, times the authored gradient.
    Gradient Shading() const { return _gradient * _color; }

private:
    Color _color = Colors::White;
    Gradient _gradient;
    bool _raycastTarget;
};

/// There is none while its colour is clear. Lengths are local units.
struct Shadow {
    Color color = Colors::Clear;
    Vector2 offset{0, -6};
    float blur = 0;

    void Describe(Fields& fields);
};

/// A band along an edge. There is none while its width is 0.
struct Stroke {
    Color color = Colors::Black;
    float width = 0;

    void Describe(Fields& fields);
};

} // namespace Quorvane
