// Where time comes from: the machine, or a counter that tests and the driver step.
#pragma once

#include <chrono>

namespace Quorvane {

/// A moment in UTC.
using DateTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. It never goes back.
    virtual double Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Returns when the next frame is due. `frameRate` is a cap, or 0 for none.
    /// With `inRealTime` something outside is being waited for, so the clock must not run ahead of the machine's.
    virtual void WaitForFrame(int frameRate, bool inRealTime) = 0;
};

class RealClock final : public Clock {
public:
    double Elapsed() const override;
    DateTime UtcNow() const override;
    void WaitForFrame(int frameRate, bool inRealTime) override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _lastDue = _start;
};

/// Moves by one frame's length for each frame, and at no other time.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start = std::chrono::system_clock::now()) : _start(start) {}

    double Elapsed() const override { return _elapsed; }
    DateTime UtcNow() const override;
    void WaitForFrame(int frameRate, bool inRealTime) override;

    /// In seconds; a sixtieth at first.
    void SetFrameLength(double seconds) { _frameLength = seconds; }

private:
    DateTime _start;
    double _elapsed = 0;
    double _frameLength = 1.0 / 60;
};

} // namespace Quorvane
