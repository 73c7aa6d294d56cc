// The battery as the system's power information gives it, for where no device-status class answers.
#pragma once

namespace Quorvane::Platform {

struct BatteryReading {
    /// From 0 to 1; -1 unknown.
    float level = -1;
    /// 0 unknown, 1 charging, 2 discharging, 3 not charging, 4 full.
    int status = 0;
};

BatteryReading ReadSystemBattery();

} // namespace Quorvane::Platform
