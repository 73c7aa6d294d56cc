// Measures the frame rate of each started context by itself, works out every context's statistics once a frame, and
// tells automatic quality the worst median over a set of contexts. A game has a handful of contexts, so they are kept
// in a list in the order in which they were started.
#pragma once

#include "Framework/Optimization/FPSCalculator.h"
#include "Framework/Optimization/FPSContext.h"
#include "Framework/Optimization/OptimizationConfigs.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace Quorvane::Framework {

class FpsMonitor final : public IDisposable {
public:
    /// What GetWorstMedianFps gives when no context has enough samples.
    static constexpr float NoData = std::numeric_limits<float>::max();
    static constexpr int WorstFpsRecalculationInterval = 10;

    struct Statistics {
        float average = 0;
        float median = 0;
        float lowest = 0;
        float highest = 0;
        float percentile01 = 0;
        float percentile1 = 0;
        float percentile95 = 0;
        float percentile99 = 0;
    };

    /// Throws ArgumentError when a decision context of the config has an empty name.
    FpsMonitor(const Time& time, OptimizationConfigData config);

    const std::optional<FPSContext>& CurrentContext() const { return _currentContext; }
    /// Game time at which the current context last changed.
    double LastContextEnterTime() const { return _lastContextEnterTime; }

    /// Starting a context again empties its ring, unless it is measuring already. Without a context these do nothing.
    void StartFPSCalculation(const std::optional<FPSContext>& context);
    /// A decision context keeps its samples, only pausing; any other is forgotten.
    void StopFPSCalculation(const std::optional<FPSContext>& context);

    /// The two steps of a frame, in this order.
    void UpdateCalculations();
    void FinalizeFrameStatistics();

    /// The lowest median among the contexts that have at least minFramesForEvaluation samples; NoData if none has.
    float GetWorstMedianFps(const std::vector<FPSContext>& contexts);
    /// The same over every context, worked out again only every WorstFpsRecalculationInterval frames.
    float GetWorstMedianFps();
    void ResetAllCalculators();
    /// All zero for a context that is not measured.
    Statistics GetFpsStats(const std::optional<FPSContext>& context);
    bool HasEnoughFramesForContext(const std::optional<FPSContext>& context, int minimumFrames) const;

    void Dispose() override;

private:
    struct Monitored {
        FPSContext context;
        std::unique_ptr<IFPSCalculator> calculator;
        /// This frame's statistics: average and extremes, median, percentiles.
        Statistics statistics;
        std::array<bool, 3> cached{};
    };

    Monitored* Find(const FPSContext& context);
    const Monitored* Find(const FPSContext& context) const;
    bool IsDecisionContext(const FPSContext& context) const;
    static bool HasEnoughFrames(const IFPSCalculator& calculator, int minimumFrames);
    /// Fills what this frame's cache lacks.
    static const Statistics& Cached(Monitored& monitored);
    float WorstMedianOf(Monitored& monitored, float worst) const;

    const Time& _time;
    OptimizationConfigData _config;
    std::vector<FPSContext> _decisionContexts;
    std::optional<FPSContext> _currentContext;
    double _lastContextEnterTime = 0;
    std::vector<Monitored> _monitored;
    float _cachedWorstMedian = NoData;
    int _framesSinceWorstMedian = 0;
};

} // namespace Quorvane::Framework
