// The frame rates of one stretch of the game: a ring of whole-frame samples, one a frame, and the statistics of what
// it holds. Sampling is constant time and allocates nothing; the statistics are worked out on demand.
#pragma once

#include "Engine/Injection/Lifecycle.h"

#include <optional>
#include <span>
#include <vector>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class IFPSCalculator : public virtual IDisposable {
public:
    virtual int AverageFPS() const = 0;
    virtual int HighestFPS() const = 0;
    virtual int LowestFPS() const = 0;
    virtual int MedianFPS() const = 0;
    /// The slowest 0.1 % of frames.
    virtual int Percentile01FPS() const = 0;
    virtual int Percentile1FPS() const = 0;
    virtual int Percentile95FPS() const = 0;
    virtual int Percentile99FPS() const = 0;
    /// Samples held.
    virtual int FrameCount() const = 0;
    virtual bool IsCalculating() const = 0;

    /// Empties the ring and takes samples from now on.
    virtual void StartCalculation() = 0;
    /// Takes no more samples, and keeps those it has.
    virtual void StopCalculation() = 0;
    /// Once a frame.
    virtual void UpdateCalculation() = 0;
    /// Empties the ring.
    virtual void Reset() = 0;
};

class FPSCalculator final : public IFPSCalculator {
public:
    static constexpr int MinFrameRange = 10;
    static constexpr int MaxFrameRange = 1000;
    /// A faster frame counts as this fast, so that a full ring cannot overflow its sum.
    static constexpr int MaxSample = 1'000'000;

    /// The frame range is brought to between MinFrameRange and MaxFrameRange. The log interval is in game seconds.
    FPSCalculator(const Time& time, int frameRange, float logInterval);

    int AverageFPS() const override { return _average; }
    int HighestFPS() const override { return _highest; }
    int LowestFPS() const override { return _lowest; }
    int MedianFPS() const override { return _median; }
    int Percentile01FPS() const override { return _percentile01; }
    int Percentile1FPS() const override { return _percentile1; }
    int Percentile95FPS() const override { return _percentile95; }
    int Percentile99FPS() const override { return _percentile99; }
    int FrameCount() const override { return _count; }
    bool IsCalculating() const override { return _calculating; }
    int FrameRange() const { return _frameRange; }

    void StartCalculation() override;
    void StopCalculation() override { _calculating = false; }
    void UpdateCalculation() override;
    void Reset() override;
    void Dispose() override;

    /// The sample that a frame of this many seconds gives; none for a frame of no length.
    static std::optional<int> SampleOf(float frameSeconds);
    /// Each recomputes one group when samples have come since, and keeps the last values while the ring is empty.
    void RecalculateAverageAndExtremes();
    void RecalculateMedian();
    void RecalculatePercentiles();

private:
    void AddSample(int sample);
    void Empty();
    void MarkDirty();
    /// The samples held, copied into the scratch array.
    std::span<int> CopyToScratch();
    void LogStatistics();

    const Time& _time;
    int _frameRange;
    float _logInterval;
    std::vector<int> _ring;
    std::vector<int> _scratch;
    std::vector<int> _working;
    int _head = 0;
    int _count = 0;
    int _runningSum = 0;
    int _currentRate = 0;
    double _lastLogTime;
    bool _calculating = false;
    bool _averageDirty = true;
    bool _medianDirty = true;
    bool _percentilesDirty = true;

    int _average = 0;
    int _highest = 0;
    int _lowest = 0;
    int _median = 0;
    int _percentile01 = 0;
    int _percentile1 = 0;
    int _percentile95 = 0;
    int _percentile99 = 0;
};

} // namespace Quorvane::Framework
