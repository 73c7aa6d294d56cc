/*
 * Takes a screen point to local space through the canvas above, even an inactive one; without a
 * canvas, pixels count as world units.
 */
#include "Engine/UI/PointerEvent.h"

#include "Engine/UI/Canvas.h"

namespace Quorvane {

Vector2 ScreenToLocal(const SceneObject& object, Vector2 screenPoint) {
    const auto* canvas = object.FindInParent<Canvas>(Inactive::Include);
    return object.InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : Vector3(screenPoint, 0));
}

} // namespace Quorvane
