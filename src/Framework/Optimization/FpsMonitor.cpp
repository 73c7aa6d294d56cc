/*
 * Keeps a calculator for each started context and serves its statistics from a per-frame cache. In
 * a frame, UpdateCalculations feeds the calculators and marks the cached groups stale, then
 * FinalizeFrameStatistics fills them; a query made in between fills what it needs through the same
 * Cached. The worst median over all contexts has a second cache, counted in frames, which is
 * forced stale when a context is started, dropped or reset. Contexts are found by name in one
 * list, whose entries move when it grows or shrinks.
 */
#include "Framework/Optimization/FpsMonitor.h"

#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "FpsMonitor";
constexpr float LogInterval = 30;

// These values index Monitored::cached, which has room for three flags. A new group needs a larger
// array and a further flag in the branch of Cached that sets them all.
enum Group { AverageAndExtremes, Median, Percentiles };

} // namespace

// The members are initialized in the order of their declaration, so _config already holds the
// moved record when the decision contexts are read from it. The parameter is empty of its lists by
// then.
FpsMonitor::FpsMonitor(const Time& time, OptimizationConfigData config)
    : _time(time), _config(std::move(config)), _decisionContexts(_config.AutoQualityDecisionFPSContexts()) {}

void FpsMonitor::StartFPSCalculation(const std::optional<FPSContext>& context) {
    if (!context)
        return;
    // An empty current context differs from a given one, so the first start sets the time as well.
    // Starting the current context again keeps its enter time.
    if (_currentContext != context) {
        _currentContext = context;
        _lastContextEnterTime = _time.Now();
    }
    if (Monitored* monitored = Find(*context)) {
        // A running calculator keeps its samples; only the worst median is made due again.
        if (monitored->calculator->IsCalculating()) {
            _framesSinceWorstMedian = WorstFpsRecalculationInterval;
            return;
        }
        monitored->calculator->StartCalculation();
        OrbinLog::Log(Tag, fmt::format("FPS monitoring resumed for {}", context->Name()));
    } else {
        auto calculator = std::make_unique<FPSCalculator>(_time, _config.frameRange, LogInterval);
        calculator->StartCalculation();
        // Growing the list may move its entries, so a pointer from Find must not be used after
        // this.
        _monitored.push_back({.context = *context, .calculator = std::move(calculator)});
        OrbinLog::Log(Tag, fmt::format("FPS monitoring started for {}", context->Name()));
    }
    // Setting the count to the full interval makes the next GetWorstMedianFps() work the value out
    // instead of returning the cached one.
    _framesSinceWorstMedian = WorstFpsRecalculationInterval;
}

void FpsMonitor::StopFPSCalculation(const std::optional<FPSContext>& context) {
    if (!context)
        return;
    // The samples of a decision context still count toward the worst median after the game has
    // left it, so this branch returns before the entry is erased.
    if (IsDecisionContext(*context)) {
        if (Monitored* monitored = Find(*context)) {
            monitored->calculator->StopCalculation();
            OrbinLog::Log(
                Tag, fmt::format("Preserving FPS monitoring for auto-quality decision context {}", context->Name()));
        }
        return;
    }
    const auto found = std::ranges::find(_monitored, *context, &Monitored::context);
    if (found != _monitored.end()) {
        // The calculator is taken out first, because erasing the entry would destroy it before it
        // could be stopped and disposed.
        std::unique_ptr<IFPSCalculator> calculator = std::move(found->calculator);
        _monitored.erase(found);
        calculator->StopCalculation();
        calculator->Dispose();
        OrbinLog::Log(Tag, fmt::format("FPS monitoring stopped for {}", context->Name()));
    }
    _framesSinceWorstMedian = WorstFpsRecalculationInterval;
}

void FpsMonitor::UpdateCalculations() {
    // Only whether the interval has passed matters, so the count stops there rather than run on to an overflow.
    if (_framesSinceWorstMedian < WorstFpsRecalculationInterval)
        ++_framesSinceWorstMedian;
    for (Monitored& monitored : _monitored) {
        // Only the flags are cleared. The old numbers stay in place until Cached replaces them
        // group by group.
        monitored.cached = {};
        monitored.calculator->UpdateCalculation();
    }
}

void FpsMonitor::FinalizeFrameStatistics() {
    for (Monitored& monitored : _monitored)
        Cached(monitored);
}

const FpsMonitor::Statistics& FpsMonitor::Cached(Monitored& monitored) {
    // The Recalculate methods belong to FPSCalculator and not to the interface. For another
    // implementation the statistics are all zero and count as cached.
    auto* calculator = dynamic_cast<FPSCalculator*>(monitored.calculator.get());
    Statistics& statistics = monitored.statistics;
    if (!calculator) {
        statistics = {};
        monitored.cached = {true, true, true};
        return statistics;
    }
    // The exchange reads the flag and sets it in one step, so a group is worked out at most once
    // between two clearings, however often it is asked for.
    if (!std::exchange(monitored.cached[AverageAndExtremes], true)) {
        calculator->RecalculateAverageAndExtremes();
        statistics.average = static_cast<float>(calculator->AverageFPS());
        statistics.lowest = static_cast<float>(calculator->LowestFPS());
        statistics.highest = static_cast<float>(calculator->HighestFPS());
    }
    if (!std::exchange(monitored.cached[Median], true)) {
        calculator->RecalculateMedian();
        statistics.median = static_cast<float>(calculator->MedianFPS());
    }
    if (!std::exchange(monitored.cached[Percentiles], true)) {
        calculator->RecalculatePercentiles();
        statistics.percentile01 = static_cast<float>(calculator->Percentile01FPS());
        statistics.percentile1 = static_cast<float>(calculator->Percentile1FPS());
        statistics.percentile95 = static_cast<float>(calculator->Percentile95FPS());
        statistics.percentile99 = static_cast<float>(calculator->Percentile99FPS());
    }
    return statistics;
}

// Folds one context into a running minimum. With a worst of 60, a median of 45 gives 45, while a
// context with 200 samples of a required 300 leaves 60. Starting from NoData, the first context
// with enough samples always sets the value.
float FpsMonitor::WorstMedianOf(Monitored& monitored, float worst) const {
    if (!HasEnoughFrames(*monitored.calculator, _config.minFramesForEvaluation))
        return worst;
    return std::min(worst, Cached(monitored).median);
}

// Has no cache over several frames, unlike the overload without arguments. Contexts that were
// never started are skipped.
float FpsMonitor::GetWorstMedianFps(const std::vector<FPSContext>& contexts) {
    float worst = NoData;
    for (const FPSContext& context : contexts)
        if (Monitored* monitored = Find(context))
            worst = WorstMedianOf(*monitored, worst);
    return worst;
}

// After a calculation the count is 0 and rises by one a frame, so the next nine frames get the
// cached value and the tenth works it out again.
float FpsMonitor::GetWorstMedianFps() {
    if (_framesSinceWorstMedian < WorstFpsRecalculationInterval)
        return _cachedWorstMedian;
    float worst = NoData;
    for (Monitored& monitored : _monitored)
        worst = WorstMedianOf(monitored, worst);
    _cachedWorstMedian = worst;
    _framesSinceWorstMedian = 0;
    return worst;
}

void FpsMonitor::ResetAllCalculators() {
    for (Monitored& monitored : _monitored) {
        monitored.calculator->Reset();
        // The calculators keep their last values while their rings are empty, so a read now still
        // gives old numbers. HasEnoughFrames is what keeps them out of the worst median until new
        // samples come.
        monitored.cached = {};
    }
    _framesSinceWorstMedian = WorstFpsRecalculationInterval;
}

// Returns a copy, so the caller's numbers do not change with the next frame or when the context is
// dropped.
FpsMonitor::Statistics FpsMonitor::GetFpsStats(const std::optional<FPSContext>& context) {
    if (!context)
        return {};
    Monitored* monitored = Find(*context);
    return monitored ? Cached(*monitored) : Statistics{};
}

bool FpsMonitor::HasEnoughFramesForContext(const std::optional<FPSContext>& context, int minimumFrames) const {
    const Monitored* monitored = context ? Find(*context) : nullptr;
    return monitored && HasEnoughFrames(*monitored->calculator, minimumFrames);
}

bool FpsMonitor::HasEnoughFrames(const IFPSCalculator& calculator, int minimumFrames) {
    // An empty ring holds only the statistics of earlier samples, or zeros, however low the minimum is set.
    return calculator.FrameCount() > 0 && calculator.FrameCount() >= minimumFrames;
}

void FpsMonitor::Dispose() {
    for (Monitored& monitored : _monitored)
        monitored.calculator->Dispose();
    _monitored.clear();
}

// The pointer leads into the list and holds only until an entry is added or erased.
FpsMonitor::Monitored* FpsMonitor::Find(const FPSContext& context) {
    const auto found = std::ranges::find(_monitored, context, &Monitored::context);
    return found == _monitored.end() ? nullptr : &*found;
}

const FpsMonitor::Monitored* FpsMonitor::Find(const FPSContext& context) const {
    const auto found = std::ranges::find(_monitored, context, &Monitored::context);
    return found == _monitored.end() ? nullptr : &*found;
}

// Asks the list taken from the config at construction.
bool FpsMonitor::IsDecisionContext(const FPSContext& context) const {
    return std::ranges::find(_decisionContexts, context) != _decisionContexts.end();
}

} // namespace Quorvane::Framework
