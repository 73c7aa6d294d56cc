// The motors of the first game controller that has any. One can be plugged in or out at any time.
#pragma once

#include "Platform/Haptics/RumbleHaptics.h"

namespace Quorvane::Platform {

/// None where SDL cannot look for controllers.
/// The window's event loop must run, for that is what ends pulses and notices controllers.
std::unique_ptr<IRumbleMotors> OpenSdlRumbleMotors();

} // namespace Quorvane::Platform
