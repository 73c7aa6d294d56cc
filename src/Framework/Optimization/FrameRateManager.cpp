/*
 * Picks one of two configured frame rates from the device status; a single stress condition is
 * enough for the lower one.
 */
#include "Framework/Optimization/FrameRateManager.h"

#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework {

void FrameRateManager::UpdateFrameRate(const DeviceStatus& status) {
    const bool isStressed = _config.IsHot(status) || _config.IsLowBattery(status) || _config.IsSavingPower(status);
    const int target = isStressed ? _config.lowPowerFrameRate : _config.normalFrameRate;
    // Compares with the engine's own target, so a change made elsewhere is put right at the next
    // call.
    if (target == _time.TargetFrameRate())
        return;
    _time.SetTargetFrameRate(target);
    OrbinLog::Log("FrameRateManager", fmt::format("Frame rate set to {} FPS", target));
}

} // namespace Quorvane::Framework
