// The base of the components that take part in laying out, drawing and touching the user interface.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane {

class Graphic;
class UiSystem;

/// From an object's xy plane to screen pixels.
using ScreenMatrix = glm::mat3x2;

/// What an object inherits from those above it.
struct UiState {
    Matrix4 worldToScreen{1};
    /// Moves the picture on the screen, but not the area that takes touches.
    glm::mat3 screenEffect{1};
    Color tint = Colors::White;
    Rect clip; ///< In pixels.
    int sortingOrder = 0;
    bool shown = true;
    bool takesTouches = true;

    ScreenMatrix ToScreen(const SceneObject& object) const;
    /// The smallest upright box of pixels around a rectangle, as far as it is not clipped.
    Rect VisibleBox(const RectTransform& rect) const;
};

class UiElement : public Component {
public:
    RectTransform& GetRectTransform() const;

    /// Overriders call this first.
    void Inject(Injector& injector) override;

    /// Layout runs for x (axis 0), then for y. Each time all elements fit themselves, children before their
    /// parents, and then all arrange their children, parents first.
    virtual void FitSize(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}

    /// Changes the state for this object and all below it. Also called while the component is disabled.
    virtual void Affect(UiState& /*state*/) const {}

    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    /// Throws for an object that is in no scene.
    UiSystem& Ui() const { return *_ui; }

private:
    Handle<UiSystem> _ui;
    mutable RectTransform* _rectTransform = nullptr; // Components live as long as their object.
};

} // namespace Quorvane
