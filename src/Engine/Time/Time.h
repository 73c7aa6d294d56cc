// The one source of time. All figures are seconds.
#pragma once

#include "Engine/Time/Clock.h"

#include <cstdint>
#include <memory>

namespace Quorvane {

class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// Game time moves no further than this in one frame, however long the frame took.
    static constexpr double MaxDelta = 1.0 / 3;

    explicit Time(std::shared_ptr<Clock> clock);

    /// Game time at the start of this frame: it follows the time scale and stands still in the background.
    double Now() const { return _now; }
    float Delta() const { return _delta; }
    /// Like game time, but without the time scale and without MaxDelta.
    double UnscaledNow() const { return _unscaledNow; }
    float UnscaledDelta() const { return _unscaledDelta; }
    /// Since the engine started, at this very moment, time in the background included. For stopwatches.
    double RealSeconds() const { return _clock->Elapsed() - _startedAt; }
    DateTime UtcNow() const { return _clock->UtcNow(); }

    /// 0 before the first frame.
    std::int64_t FrameCount() const { return _frameCount; }
    /// How far game time is past the last physics step, as a fraction of a step.
    float PhysicsBlend() const;

    float Scale() const { return _scale; }
    /// Clamped to between 0 and 100.
    void SetScale(float scale);
    int TargetFrameRate() const { return _targetFrameRate; }
    /// 0 or less lifts the cap.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// For as long as the result is kept, a stepped clock runs no faster than real time.
    [[nodiscard]] std::shared_ptr<void> HoldToRealTime() const { return _realTimeHolds; }

private:
    friend class Runtime;

    void WaitForFrame();
    void BeginFrame();
    void SkipFrame();
    bool TakePhysicsStep();

    std::shared_ptr<Clock> _clock;
    std::shared_ptr<void> _realTimeHolds = std::make_shared<char>();
    double _startedAt;
    double _lastFrameAt;
    double _now = 0;
    double _unscaledNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    int _targetFrameRate = 60;
    std::int64_t _frameCount = 0;
    std::int64_t _physicsSteps = 0;
};

} // namespace Quorvane
