/*
 * Translates SDL's power state and percentage into a BatteryReading, whose defaults stand wherever
 * SDL cannot tell.
 */
#include "Platform/DeviceStatus/SystemBattery.h"

#include <SDL.h>

namespace Quorvane::Platform {

BatteryReading ReadSystemBattery() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    BatteryReading reading;
    // SDL leaves -1 when it cannot tell the charge, and the level then stays -1; 55 becomes 0.55.
    if (percent >= 0 && percent <= 100)
        reading.level = static_cast<float>(percent) / 100;
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY: reading.status = 2; break;
    case SDL_POWERSTATE_CHARGING: reading.status = 1; break;
    case SDL_POWERSTATE_CHARGED: reading.status = 4; break;
    default: reading.status = 0; break;
    }
    return reading;
}

} // namespace Quorvane::Platform
