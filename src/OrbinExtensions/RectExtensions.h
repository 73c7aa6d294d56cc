// Rectangles of the user interface, and scrolling to them.
#pragma once

#include "Engine/Math/Geometry.h"

namespace Quorvane {
class Camera;
class RectTransform;
class SceneObject;
class ScrollView;
} // namespace Quorvane

namespace Quorvane::Extensions {

namespace RectTransformExtensions {
/// The box around the source in the target's local space; an empty one without a source.
Bounds TransformBoundsTo(const RectTransform* source, const SceneObject& target);
/// Its x and y are the object's world position, not a corner.
Rect SimpleRect(const RectTransform& t);
/// A corner on the left or bottom edge of the screen counts, one on the right or top edge does not.
int CountCornersVisibleFrom(const RectTransform& rectTransform, const Camera& camera);
bool IsFullyVisibleFrom(const RectTransform& rectTransform, const Camera& camera);
bool IsVisibleFrom(const RectTransform& rectTransform, const Camera& camera);
} // namespace RectTransformExtensions

namespace RectExtensions {
/// For rectangles whose x and y are their centre, as SimpleRect makes them. Touching counts.
bool CollidesWith(Rect r1, Rect r2);
} // namespace RectExtensions

namespace ScrollRectExtensions {
/// A distance as a share of the content that is out of view along that axis; 0 where none is.
float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance);
/// The normalized position that brings the target as near to the middle as it can get.
Vector2 GetScrollToCenter(const ScrollView& scrollRect, const RectTransform& target);
void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target);
} // namespace ScrollRectExtensions

} // namespace Quorvane::Extensions
