// Caps the frame rate lower while the device is hot, low on battery or saving power.
#pragma once

#include "Framework/Optimization/OptimizationConfigs.h"

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class FrameRateManager {
public:
    FrameRateManager(Time& time, OptimizationConfigData config) : _time(time), _config(std::move(config)) {}

    /// Sets the engine's cap whenever it differs from the one for this state.
    void UpdateFrameRate(const DeviceStatus& status);

private:
    Time& _time;
    OptimizationConfigData _config;
};

} // namespace Quorvane::Framework
