// The top of a user interface, or a part of one that is shown, hidden or sorted as a whole. Disabling a canvas
// hides all below it, which goes on running.
//
// A root canvas, one with no other above it, covers the screen's content area (all of it but the bottom inset), or the
// part of it that it is given, and dictates its object's place and scale. It is scaled so that the reference resolution
// just fits, and is longer than that along the other axis.
#pragma once

#include "Engine/UI/UiElement.h"

namespace Quorvane {

class Camera;

enum class CanvasMode {
    Overlay, ///< World units are screen pixels.
    Camera,  ///< It lies in front of its camera and fills the view. Until it has one, it is an overlay.
};

class Canvas final : public UiElement {
public:
    bool IsRoot() const { return &RootCanvas() == this; }
    const Canvas& RootCanvas() const;

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// Higher is drawn later. A nested canvas has its parent's order unless it overrides the sorting.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// While a modal canvas shows, no touch reaches the game or anything of a lower sorting order.
    bool IsModal() const { return _modal; }
    void SetModal(bool modal) { _modal = modal; }

    /// For a root canvas: the part of the screen that it covers, such as the safe area, in fractions of the screen's
    /// width and height, within the area that it may cover at all. The whole screen at first.
    void SetScreenPart(Vector2 min, Vector2 max);

    /// Pixels to a unit of the root canvas.
    float ScaleFactor() const;
    /// For points that belong to this interface, not to the 3D scene.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screenPoint) const;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;
    void Affect(UiState& state) const override;

private:
    friend class UiSystem;

    void OnReparented() override { FitToScreen(); }
    void FitToScreen();
    Matrix4 WorldToScreenMatrix() const;
    /// In screen pixels, the part that the root canvas covers.
    Rect ScreenArea() const;

    CanvasMode _mode = CanvasMode::Overlay;
    Handle<Camera> _camera;
    float _planeDistance = 10;
    Vector2 _referenceResolution{1080, 1920};
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _modal = false;
    /// In data, "coversInset": a root canvas that covers the inset as well, for what is drawn in the inset itself or
    /// over everything.
    bool _coversInset = false;
    Vector2 _screenPartMin{0};
    Vector2 _screenPartMax{1};
    bool _joined = false; // A scene; before that there is no screen to fit.
};

} // namespace Quorvane
