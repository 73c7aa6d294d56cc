#include "Platform/DesktopPlatform.h"

#include "Engine/Core/Runtime.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime&) {}

} // namespace Quorvane
