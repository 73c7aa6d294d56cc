// What measuring the frame rate costs a frame: one context of 600 samples, its statistics worked out anew, and the
// allocations made on the way, counted by the replaced global operator new. Frames of about 55 a second.
#include "Engine/Core/Runtime.h"
#include "Engine/Time/Clock.h"
#include "Framework/Optimization/FpsMonitor.h"
#include "Support/Allocations.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Quorvane::Framework {
namespace {

void FrameStatisticsOf600Samples(benchmark::State& state) {
    auto clock = std::make_shared<SteppedClock>();
    Runtime runtime({.clock = clock});
    OptimizationConfigData config;
    config.frameRange = 600;
    FpsMonitor monitor(runtime.GetTime(), config);
    monitor.StartFPSCalculation(FPSContext::Create("Gameplay"));
    std::mt19937 random(3);
    std::normal_distribution<double> rates(55, 8);
    const auto nextFrame = [&] {
        clock->SetFrameLength(1 / std::max(rates(random), 5.0));
        runtime.RunFrame();
    };
    for (int i = 0; i < 600; ++i) {
        nextFrame();
        monitor.UpdateCalculations();
    }
    long long allocated = 0;
    long long framesThatAllocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nextFrame();
        const long long before = Bench::AllocationCount();
        state.ResumeTiming();
        monitor.UpdateCalculations();
        monitor.FinalizeFrameStatistics();
        benchmark::DoNotOptimize(monitor.GetFpsStats(FPSContext::Create("Gameplay")).median);
        state.PauseTiming();
        const long long made = Bench::AllocationCount() - before;
        allocated += made;
        framesThatAllocated += made > 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    // None: the line that the calculator logs every 30 s of game time is not even made while nobody hears it.
    state.counters["framesThatAllocated"] = static_cast<double>(framesThatAllocated);
}
BENCHMARK(FrameStatisticsOf600Samples)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Framework
