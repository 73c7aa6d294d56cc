/*
 * Keeps the frame rates of the latest frames in a ring and logs statistics on them at a fixed
 * interval. Each update adds at most one sample, adjusts a running sum and marks the derived
 * figures as out of date; they are worked out only when a log line is due and somebody hears it.
 * The ring fills from the front after each emptying, so its first _count entries are the valid
 * ones.
 */
#include "Framework/Optimization/FPSCalculator.h"

#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Optimization/StatisticsHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "FPSCalculator";

// The count must be at least 1, since count - 1 is unsigned and would wrap. For 300 samples the
// fractions 0.99, 0.95, 0.01 and 0.001 give the indices 296, 284, 2 and 0.
std::size_t PercentileIndex(std::size_t count, float fraction) {
    return static_cast<std::size_t>(std::floor(static_cast<float>(count - 1) * fraction));
}

} // namespace

// The buffers take their size from the clamped range, so _frameRange must be declared before
// _ring, and _ring before the other two. They are made once, and later samples reuse them.
FPSCalculator::FPSCalculator(const Time& time, int frameRange, float logInterval)
    : _time(time),
      _frameRange(std::clamp(frameRange, MinFrameRange, MaxFrameRange)),
      _logInterval(logInterval),
      _ring(static_cast<std::size_t>(_frameRange)),
      _scratch(_ring.size()),
      _working(_ring.size()),
      _lastLogTime(time.Now()) {}

void FPSCalculator::StartCalculation() {
    Empty();
    _calculating = true;
}

void FPSCalculator::Reset() {
    Empty();
}

void FPSCalculator::Dispose() {
    Empty();
    _calculating = false;
}

std::optional<int> FPSCalculator::SampleOf(float frameSeconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(frameSeconds > 0))
        return std::nullopt;
    const double rate = static_cast<double>(1.0f / frameSeconds);
    // The cap comes before the cast, because a tiny frame time can give a rate beyond int, even
    // infinity. A frame of 0.02 s gives 50 before the cap.
    return static_cast<int>(std::nearbyint(std::min(rate, static_cast<double>(MaxSample))));
}

void FPSCalculator::UpdateCalculation() {
    if (_calculating) {
        if (const std::optional<int> sample = SampleOf(_time.UnscaledDelta()))
            AddSample(*sample);
    }
    // Runs even while no samples are taken. The interval restarts whether or not the line was
    // heard, and the first one counts from construction.
    if (_time.Now() - _lastLogTime >= _logInterval) {
        LogStatistics();
        _lastLogTime = _time.Now();
    }
}

void FPSCalculator::AddSample(int sample) {
    // In a full ring _head stands on the oldest sample, which must leave the sum before it is
    // overwritten. With a window of three holding 60, 30, 60, a new 20 makes the sum 150 - 60 + 20
    // = 110.
    if (_count == _frameRange)
        _runningSum -= _ring[_head];
    else
        ++_count;
    _ring[_head] = sample;
    _runningSum += sample;
    _head = (_head + 1) % _frameRange;
    _currentRate = sample;
    MarkDirty();
}

void FPSCalculator::Empty() {
    // Head and count must go back together, or the valid samples would no longer start at the
    // front. The old entries stay in the ring but are not read.
    _head = 0;
    _count = 0;
    _runningSum = 0;
    MarkDirty();
}

void FPSCalculator::MarkDirty() {
    _averageDirty = _medianDirty = _percentilesDirty = true;
}

// Partitioning reorders its input, and the ring must keep its order so that AddSample drops the
// oldest sample. The copy is not in order of time once the ring has wrapped, which median and
// percentiles do not need.
std::span<int> FPSCalculator::CopyToScratch() {
    std::copy_n(_ring.begin(), _count, _scratch.begin());
    return std::span(_scratch).first(static_cast<std::size_t>(_count));
}

void FPSCalculator::RecalculateAverageAndExtremes() {
    // Guards the division and the reading of *lowest. The flag stays set, so the work is done once
    // there are samples.
    if (_count == 0)
        return;
    _average = _runningSum / _count;
    const auto [lowest, highest] = std::minmax_element(_ring.begin(), _ring.begin() + _count);
    _lowest = *lowest;
    _highest = *highest;
    _averageDirty = false;
}

void FPSCalculator::RecalculateMedian() {
    if (_count == 0)
        return;
    _median = StatisticsHelper::BinMedian(CopyToScratch(), _working);
    _medianDirty = false;
}

void FPSCalculator::RecalculatePercentiles() {
    if (_count == 0)
        return;
    // The entries that a sort would put at the four indices, found by partitioning from the top down, each within
    // the part below the one before: a sort costs several times as much.
    const std::span<int> values = CopyToScratch();
    const std::size_t count = values.size();
    const std::array indices = {PercentileIndex(count, 0.99f), PercentileIndex(count, 0.95f),
                                PercentileIndex(count, 0.01f), PercentileIndex(count, 0.001f)};
    auto end = values.end();
    std::array<int, indices.size()> found{};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto nth = values.begin() + static_cast<std::ptrdiff_t>(indices[i]);
        std::nth_element(values.begin(), nth, end);
        found[i] = *nth;
        // The entry just found stays in the range because the next index may be the same: 10
        // samples give the indices 8, 8, 0 and 0. The indices must stay in descending order for
        // this narrowing to work.
        end = nth + 1;
    }
    _percentile99 = found[0];
    _percentile95 = found[1];
    _percentile1 = found[2];
    _percentile01 = found[3];
    _percentilesDirty = false;
}

void FPSCalculator::LogStatistics() {
    // Spares the recalculation when no one listens; the flags stay set, so a later line is still
    // up to date.
    if (!OrbinLog::IsHeard(OrbinLogLevel::DEBUG))
        return;
    if (_averageDirty)
        RecalculateAverageAndExtremes();
    if (_medianDirty)
        RecalculateMedian();
    if (_percentilesDirty)
        RecalculatePercentiles();
    const std::string buffer = _count < _frameRange ? fmt::format("(Buffer: {}/{}) ", _count, _frameRange) : "";
    OrbinLog::Log(Tag, fmt::format("FPS - {}Current: {}, Average: {}, ", buffer, _currentRate, _average) +
                           fmt::format("Highest: {}, Lowest: {}, Median: {}", _highest, _lowest, _median) +
                           fmt::format(", 0.1%: {}, 1%: {}, 95%: {}, 99%: {}", _percentile01, _percentile1,
                                       _percentile95, _percentile99));
}

} // namespace Quorvane::Framework
