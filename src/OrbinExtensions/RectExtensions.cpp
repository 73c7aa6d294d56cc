/*
 * Converts rectangles of the user interface between spaces, tests them against the screen and each
 * other, and works out scroll positions. For scrolling, the content and the target are both
 * measured in the viewport's local space. The distance from the target to the middle then becomes
 * a share of the hidden content, which is what a normalized position counts in. Nothing moves
 * until that position is set on the scroll view.
 */
#include "OrbinExtensions/RectExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

#include <algorithm>

namespace Quorvane::Extensions {

Bounds RectTransformExtensions::TransformBoundsTo(const RectTransform* source, const SceneObject& target) {
    if (!source)
        return {};
    const std::array<Vector3, 4> corners = source->WorldCorners();
    // The box begins as a point on the first corner, so the target's origin is not drawn into it.
    Bounds bounds{.center = target.InverseTransformPoint(corners[0])};
    for (const Vector3 corner : corners)
        bounds.Encapsulate(target.InverseTransformPoint(corner));
    return bounds;
}

Rect RectTransformExtensions::SimpleRect(const RectTransform& t) {
    const Vector3 position = t.Owner().Position();
    return {position.x, position.y, t.Size().x, t.Size().y};
}

int RectTransformExtensions::CountCornersVisibleFrom(const RectTransform& rectTransform, const Camera& camera) {
    const auto onScreen = [&](Vector3 corner) {
        return Rect{0, 0, 1, 1}.Contains(camera.WorldToViewportPoint(corner));
    };
    return static_cast<int>(std::ranges::count_if(rectTransform.WorldCorners(), onScreen));
}

bool RectTransformExtensions::IsFullyVisibleFrom(const RectTransform& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) == 4;
}

bool RectTransformExtensions::IsVisibleFrom(const RectTransform& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

bool RectExtensions::CollidesWith(Rect r1, Rect r2) {
    // Two centres may be half of both sizes apart: widths of 4 and 2 still touch at a distance of
    // 3.
    return std::abs(r1.x - r2.x) <= (r1.width + r2.width) / 2 && std::abs(r1.y - r2.y) <= (r1.height + r2.height) / 2;
}

float ScrollRectExtensions::NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2)
        throw ArgumentError("The axis is 0, 1 or 2.", "axis");
    const RectTransform& viewport = scrollRect.Viewport();
    const Bounds content = RectTransformExtensions::TransformBoundsTo(scrollRect.Content(), viewport.Owner());
    // Content 1000 high in a viewport of 400 hides 600, so a distance of 150 gives 0.25.
    const float hidden = (content.Size() - Vector3(viewport.Size(), 0))[axis];
    return hidden == 0 ? 0 : distance / hidden;
}

Vector2 ScrollRectExtensions::GetScrollToCenter(const ScrollView& scrollRect, const RectTransform& target) {
    const RectTransform& viewport = scrollRect.Viewport();
    const Vector2 targetCenter = RectTransformExtensions::TransformBoundsTo(&target, viewport.Owner()).center;
    Vector2 position = scrollRect.NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // For a target 150 below the middle the offset is +150. With 600 hidden that takes 0.25
        // off the position, from 0.5 to 0.25. The clamp stops at the end of the content when the
        // target lies too near its edge to be centred.
        const float offset = viewport.GetRect().Center()[axis] - targetCenter[axis];
        position[axis] = Clamp01(position[axis] - NormalizeScrollDistance(scrollRect, axis, offset));
    }
    return position;
}

void ScrollRectExtensions::ScrollToCenter(ScrollView& scrollRect, const RectTransform& target) {
    scrollRect.SetNormalizedPosition(GetScrollToCenter(scrollRect, target));
}

} // namespace Quorvane::Extensions
