#include "Platform/DesktopPlatform.h"

#include "Engine/Core/Runtime.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Haptics/RumbleHaptics.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime& runtime) {
    runtime.Add<Platform::RumbleHaptics, Platform::IHaptics, Platform::RumbleHaptics>();
    runtime.Add<Platform::DesktopDialogs, Platform::INativeDialogs>(runtime.Scenes(), runtime.Assets());
}

} // namespace Quorvane
