/*
 * Quality moves here in two phases. ShouldOptimizeQuality counts how many evaluations in a row
 * point the same way and changes nothing but those counts. OptimizeQuality works out the direction
 * again from the rate it is given, steps the levels through the quality provider and then lets the
 * render scale follow at either end. It also clears the shared counts, so the next adjustment
 * needs a new run of agreement.
 */
#include "Framework/Optimization/QualityAdjuster.h"

#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Optimization/QualityProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "QualityAdjuster";
/// Smaller changes of the render scale are not worth a new render target.
constexpr float MinRenderScaleChange = 0.01f;

} // namespace

// The evaluator copies the member `_config`, since the parameter has been moved from by then; this
// relies on `_config` being declared before `_evaluator`.
QualityAdjuster::QualityAdjuster(std::vector<std::unique_ptr<IQualityAdjustmentStrategy>> strategies,
                                 OptimizationConfigData config, IQualityProvider& quality, const Time& time)
    : _strategies(std::move(strategies)),
      _config(std::move(config)),
      _evaluator(_config),
      _quality(quality),
      _time(time) {}

int QualityAdjuster::CompositeDirection(float fps, const DeviceStatus& status) const {
    bool wantsChange = false;
    for (const auto& strategy : _strategies) {
        const int direction = strategy->GetQualityChangeDirection(fps, status, _quality.CurrentQualityLevel());
        // One vote to lower outweighs the rest: +1 and -1 give -1, while +1 and 0 give +1.
        if (direction < 0)
            return -1;
        wantsChange = wantsChange || direction != 0;
    }
    return wantsChange ? +1 : 0;
}

bool QualityAdjuster::ShouldOptimizeQuality(float fps, const DeviceStatus& status, double timeSinceLastChange) {
    // Leaving here keeps both runs as they stand, so evaluations during the cooldown neither
    // extend nor reset them.
    if (!_quality.IsAutoQualityEnabled() || timeSinceLastChange < _config.autoQualityChangeCooldown)
        return false;
    const int direction = CompositeDirection(fps, status);
    // A different answer restarts a run: after -1, -1, 0, -1 the down run is 1.
    _downRun = direction < 0 ? _downRun + 1 : 0;
    _upRun = direction > 0 ? _upRun + 1 : 0;
    return direction != 0 &&
           (_downRun >= _config.consecutiveFramesThreshold || _upRun >= _config.consecutiveFramesThreshold);
}

int QualityAdjuster::StepCount(float fps, const DeviceStatus& status, int direction) const {
    const ThresholdEvaluator::Thresholds thresholds = _evaluator.GetActiveThresholds(status);
    const double deviation = direction < 0 ? thresholds.low - fps : fps - thresholds.high;
    // With a low threshold of 25, a rate of 12 and a step size of 5, 13 / 5 floors to 2 levels. If
    // the device's state asks for less while the rate is above the low threshold, the deviation is
    // negative and 1 level results.
    const double steps = std::floor(deviation / _config.fpsStepSize);
    // Compared as a double, so that a far-off rate or a tiny step cannot overflow the count.
    if (!(steps >= 1))
        return 1;
    return steps >= _config.maxQualitySteps ? std::max(_config.maxQualitySteps, 1) : static_cast<int>(steps);
}

void QualityAdjuster::OptimizeQuality(float worstMedianFps, const DeviceStatus& status) {
    const int direction = CompositeDirection(worstMedianFps, status);
    if (direction != 0) {
        const int before = _quality.CurrentQualityLevel();
        for (int step = StepCount(worstMedianFps, status, direction); step > 0; --step) {
            if (direction < 0 ? !_quality.CanDecreaseQuality() : !_quality.CanIncreaseQuality())
                break;
            if (direction < 0)
                _quality.DecreaseQuality();
            else
                _quality.IncreaseQuality();
        }
        if (_quality.CurrentQualityLevel() != before)
            OrbinLog::Log(Tag, fmt::format("Quality {} to {}", direction < 0 ? "decreased" : "increased",
                                           _quality.CurrentQualityLevel()));
        // Comes after the level steps, so an adjustment that has just reached the lowest level can
        // shrink the scale as well.
        AdjustRenderScale(direction);
        _lastAdjustmentTime = _time.Now();
    }
    _downRun = 0;
    _upRun = 0;
}

void QualityAdjuster::AdjustRenderScale(int direction) {
    const float scale = _quality.CurrentRenderScale();
    float candidate = scale;
    if (direction < 0 && !_quality.CanDecreaseQuality())
        candidate = scale - _config.renderScaleStep;
    else if (direction > 0 && scale < 1 && !_quality.CanIncreaseQuality())
        candidate = scale + _config.renderScaleStep;
    // From 0.75 with a step of 0.1 and a minimum of 0.7, the scale goes to 0.7; the next request
    // finds no difference and returns below.
    candidate = std::min(std::max(candidate, _config.minRenderScale), 1.0f);
    if (std::abs(candidate - scale) <= MinRenderScaleChange)
        return;
    _quality.SetRenderScale(candidate);
    OrbinLog::Log(Tag, fmt::format("Render scale adjusted to {:.2f}", candidate));
}

} // namespace Quorvane::Framework
