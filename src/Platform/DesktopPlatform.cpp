#include "Platform/DesktopPlatform.h"

#include "Engine/Core/Runtime.h"
#include "Platform/Haptics/RumbleHaptics.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime& runtime) {
    runtime.Add<Platform::RumbleHaptics, Platform::IHaptics, Platform::RumbleHaptics>();
}

} // namespace Quorvane
