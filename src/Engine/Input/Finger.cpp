/*
 * Casts a ray from a finger's current screen position, through the given camera or whichever is
 * the main one at the call.
 */
#include "Engine/Input/Finger.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Camera.h"

namespace Quorvane {

Ray Finger::GetRay() const {
    const Camera* camera = Camera::Main();
    if (!camera)
        throw InvalidOperationError("There is no main camera for the finger's ray.");
    return GetRay(*camera);
}

Ray Finger::GetRay(const Camera& camera) const {
    return camera.ScreenPointToRay(screenPosition);
}

} // namespace Quorvane
