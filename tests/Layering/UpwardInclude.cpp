// Compiled with what the engine's own sources see, and expected to fail.
#include "Engine/Core/Errors.h"
#include "Platform/DesktopPlatform.h"
