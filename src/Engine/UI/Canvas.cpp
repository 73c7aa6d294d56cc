/*
 * Fits root canvases to their part of the screen and converts between world points and screen
 * pixels. ScreenArea gives the pixels covered, ScaleFactor follows from its size, and both the fit
 * and the conversions build on the two. They look up the root canvas first, so a nested canvas
 * converts points just as its root does. Changes of mode, camera, screen part or parent lead to
 * FitToScreen, which waits until Inject has registered the canvas.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {

void Canvas::Describe(Fields& fields) {
    fields.Add("mode", _mode)
        .Add("camera", _camera)
        .Add("planeDistance", _planeDistance)
        .Add("referenceResolution", _referenceResolution)
        .Add("sortingOrder", _sortingOrder)
        .Add("overrideSorting", _overrideSorting)
        .Add("modal", _modal)
        .Add("coversInset", _coversInset);
}

void Canvas::Inject(Injector& injector) {
    UiElement::Inject(injector);
    Ui().Register(*this);
    // Must be set before the fit, which returns at once without it.
    _joined = true;
    FitToScreen();
}

// Climbs from canvas to canvas until none is above. Inactive ones count, so deactivating an outer
// canvas does not make an inner one a root.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* above = Owner().Parent() ? Owner().Parent()->FindInParent<Canvas>(Inactive::Include) : nullptr;
    return above ? above->RootCanvas() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Camera* Canvas::WorldCamera() const {
    return _camera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = camera;
    FitToScreen();
}

void Canvas::SetScreenPart(Vector2 min, Vector2 max) {
    _screenPartMin = min;
    _screenPartMax = max;
    FitToScreen();
}

Rect Canvas::ScreenArea() const {
    const Canvas& root = RootCanvas();
    const Vector2 screen = Ui().ScreenSize();
    const Rect allowed = root._coversInset ? Rect::Between({0, 0}, screen) : Ui().ContentArea();
    const Vector2 min = glm::clamp(root._screenPartMin * screen, allowed.Min(), allowed.Max());
    // At least a pixel, so that the scale stays finite.
    const Vector2 max = glm::max(glm::min(root._screenPartMax * screen, allowed.Max()), min + 1.0f);
    return Rect::Between(min, max);
}

float Canvas::ScaleFactor() const {
    // The smaller ratio makes the whole reference fit. An area of 1080 by 2400 against 1080 by
    // 1920 gives 1 and 1.25, so the scale is 1 and the canvas is 2400 units high.
    const Vector2 ratio = ScreenArea().Size() / glm::max(RootCanvas()._referenceResolution, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Matrix4 Canvas::WorldToScreenMatrix() const {
    const Canvas& root = RootCanvas();
    const float scale = root.ScaleFactor();
    // Applied from right to left: the rectangle's lower corner goes to the origin, units become
    // pixels, and the result moves to the area's corner. ScreenToWorld takes the same steps
    // backwards, so change both together.
    const Matrix4 localToScreen =
        glm::translate(glm::scale(glm::translate(Matrix4(1), Vector3(ScreenArea().Min(), 0)), {scale, scale, 1}),
                       Vector3(-root.GetRectTransform().GetRect().Min(), 0));
    return localToScreen * root.Owner().WorldToLocal();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    return WorldToScreenMatrix() * Vector4(world, 1);
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Canvas& root = RootCanvas();
    const Vector2 inArea = screenPoint - ScreenArea().Min();
    return root.Owner().TransformPoint({inArea / root.ScaleFactor() + root.GetRectTransform().GetRect().Min(), 0});
}

void Canvas::Affect(UiState& state) const {
    // A canvas can hide what an outer one shows, but cannot show what an outer one hides.
    state.shown = state.shown && IsEnabled();
    if (_overrideSorting)
        state.sortingOrder = _sortingOrder;
}

void Canvas::FitToScreen() {
    if (!_joined)
        return;
    RectTransform& rect = GetRectTransform();
    if (!IsRoot()) {
        // A canvas that has been moved under another gives up the control of its rectangle that it
        // took as a root.
        rect.HandBack();
        return;
    }
    const Rect area = ScreenArea();
    const float pixelsPerUnit = ScaleFactor();
    rect.TakeOver(area.Size() / pixelsPerUnit);

    Pose pose{.position = {area.Min() + area.Size() * rect.Pivot(), 0}};
    float worldPerPixel = 1;
    if (_mode == CanvasMode::Camera && _camera) {
        const auto onPlane = [this](Vector2 point) { return _camera->ScreenToWorldPoint({point, _planeDistance}); };
        // The area's height is measured on the plane in front of the camera and divided by its
        // pixels. If 2000 pixels span 10 world units, each is 0.005.
        worldPerPixel = glm::distance(onPlane(area.Min()), onPlane(area.Min() + Vector2(0, area.height))) / area.height;
        pose = {onPlane(pose.position), _camera->Owner().Rotation()};
    }
    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);
    // The parent's scale is divided out, so under a parent scaled by 2 the local scale is halved.
    // The floor avoids dividing by zero.
    const Vector3 inherited = Owner().Parent() ? Owner().Parent()->WorldScale() : Vector3(1);
    Owner().SetLocalScale(pixelsPerUnit * worldPerPixel / glm::max(inherited, 1e-6f));
}

} // namespace Quorvane
