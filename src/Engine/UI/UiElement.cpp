/*
 * Converts rectangles from an object's plane to screen pixels, and gives each element its
 * rectangle and the UiSystem.
 */
#include "Engine/UI/UiElement.h"

#include "Engine/Injection/Injector.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {

ScreenMatrix UiState::ToScreen(const SceneObject& object) const {
    // Points of the plane have z = 0, so the z column is dropped and the x axis, y axis and
    // translation remain.
    const Matrix4 matrix = worldToScreen * object.LocalToWorld();
    return {Vector2(matrix[0]), Vector2(matrix[1]), Vector2(matrix[3])};
}

Rect UiState::VisibleBox(const RectTransform& rect) const {
    const ScreenMatrix toScreen = ToScreen(rect.Owner());
    const Vector2 center = toScreen * Vector3(rect.GetRect().Center(), 1);
    // The absolute values make the box upright: 100 by 20 turned a quarter gives extents of (10,
    // 50).
    const Vector2 extents = (glm::abs(toScreen[0]) * rect.Size().x + glm::abs(toScreen[1]) * rect.Size().y) / 2.0f;
    const Vector2 min = glm::max(center - extents, clip.Min());
    // The outer max turns a box wholly outside the clip into an empty one, not one of negative
    // size.
    return Rect::Between(min, glm::max(min, glm::min(center + extents, clip.Max())));
}

RectTransform& UiElement::GetRectTransform() const {
    if (!_rectTransform)
        _rectTransform = &RectTransform::Of(Owner());
    return *_rectTransform;
}

void UiElement::Inject(Injector& injector) {
    injector.Fill(_ui);
    GetRectTransform();
}

} // namespace Quorvane
