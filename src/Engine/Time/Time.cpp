/*
 * Turns clock readings into game time, unscaled time and a count of physics steps. BeginFrame adds
 * the gap since the last reading, SkipFrame discards it, and each successful TakePhysicsStep
 * brings the step count one closer to game time.
 */
#include "Engine/Time/Time.h"

#include "Engine/Math/Math.h"

#include <algorithm>
#include <utility>

namespace Quorvane {
namespace {

constexpr double StepsPerSecond = 50;
static_assert(static_cast<float>(1 / StepsPerSecond) == Time::PhysicsStep);

} // namespace

Time::Time(std::shared_ptr<Clock> clock)
    : _clock(std::move(clock)), _startedAt(_clock->Elapsed()), _lastFrameAt(_startedAt) {}

float Time::PhysicsBlend() const {
    return Clamp01(static_cast<float>(_now * StepsPerSecond - static_cast<double>(_physicsSteps)));
}

void Time::SetScale(float scale) {
    // NaN fails the comparison and so gives 0.
    _scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

void Time::WaitForFrame() {
    // The member itself is one owner; any further one is a hold still kept.
    _clock->WaitForFrame(_targetFrameRate, _realTimeHolds.use_count() > 1);
}

void Time::BeginFrame() {
    const double frameAt = _clock->Elapsed();
    const double unscaled = frameAt - std::exchange(_lastFrameAt, frameAt);
    const double scaled = std::min(unscaled, MaxDelta) * _scale;
    _unscaledNow += unscaled;
    _now += scaled;
    _unscaledDelta = static_cast<float>(unscaled);
    _delta = static_cast<float>(scaled);
    ++_frameCount;
}

void Time::SkipFrame() {
    _lastFrameAt = _clock->Elapsed();
}

bool Time::TakePhysicsStep() {
    // Keeps a step that is due from slipping to the next frame through rounding in the summed
    // deltas.
    constexpr double Rounding = 1e-6;
    if (_now * StepsPerSecond + Rounding < static_cast<double>(_physicsSteps + 1))
        return false;
    ++_physicsSteps;
    return true;
}

} // namespace Quorvane
