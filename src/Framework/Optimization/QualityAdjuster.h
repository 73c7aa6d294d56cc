// Turns the worst median frame rate and the device's state into a step of quality, once a run of evaluations agrees.
// The render scale moves only where the levels end: down below the lowest level, up again at the highest.
#pragma once

#include "Framework/Optimization/QualityAdjustmentStrategies.h"

#include <memory>
#include <vector>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class IQualityProvider;

class QualityAdjuster {
public:
    /// The strategies are asked in their order.
    QualityAdjuster(std::vector<std::unique_ptr<IQualityAdjustmentStrategy>> strategies, OptimizationConfigData config,
                    IQualityProvider& quality, const Time& time);

    /// True once consecutiveFramesThreshold evaluations in a row agree, in automatic mode and after the cooldown.
    bool ShouldOptimizeQuality(float fps, const DeviceStatus& status, double timeSinceLastChange);
    void OptimizeQuality(float worstMedianFps, const DeviceStatus& status);
    /// Game time of the last adjustment that was made.
    double LastAdjustmentTime() const { return _lastAdjustmentTime; }

    /// The first -1 wins; otherwise +1 if any strategy wants a change.
    int CompositeDirection(float fps, const DeviceStatus& status) const;
    /// Levels to move for a frame rate this far past its threshold: at least 1, at most maxQualitySteps.
    int StepCount(float fps, const DeviceStatus& status, int direction) const;

private:
    void AdjustRenderScale(int direction);

    std::vector<std::unique_ptr<IQualityAdjustmentStrategy>> _strategies;
    OptimizationConfigData _config;
    ThresholdEvaluator _evaluator;
    IQualityProvider& _quality;
    const Time& _time;
    int _downRun = 0;
    int _upRun = 0;
    double _lastAdjustmentTime = 0;
};

} // namespace Quorvane::Framework
