/*
 * Compares the build's platform with two flags from data when the object is created, and switches
 * the object off unless the matching flag is set.
 */
#include "SceneGlue/PlatformDependencyHandler.h"

#include "Engine/Application/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void PlatformDependencyHandler::Describe(Fields& fields) {
    fields.Add("isIOS", _isIOS).Add("isAndroid", _isAndroid);
}

void PlatformDependencyHandler::OnCreate() {
    constexpr RuntimePlatform platform = Application::Platform();
    // With neither flag ticked, the object is switched off on every platform.
    const bool wanted =
        (platform == RuntimePlatform::IPhonePlayer && _isIOS) || (platform == RuntimePlatform::Android && _isAndroid);
    if (!wanted)
        Owner().SetActive(false);
}

} // namespace Quorvane
