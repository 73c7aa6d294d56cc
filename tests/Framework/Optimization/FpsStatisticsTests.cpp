// The frame-rate statistics of one context and of the monitor over several, on frames of scripted lengths.
#include "Engine/Core/Errors.h"
#include "Framework/Optimization/FpsMonitor.h"
#include "Framework/Optimization/StatisticsHelper.h"
#include "OptimizationTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <random>

namespace Quorvane::Framework {
namespace {

using Testing::OptimizationTest;

class FpsStatisticsTest : public OptimizationTest {
protected:
    /// One frame at each of these rates, sampled by the calculator.
    void Feed(FPSCalculator& calculator, const std::vector<double>& rates) {
        // The rate is set before the frame runs and the sample is taken after it, so each sample
        // has the rate listed for it. The last rate stays set for later frames.
        for (const double rate : rates) {
            SetFrameRate(rate);
            RunFrames();
            calculator.UpdateCalculation();
        }
    }

    // The getters return the figures last worked out, so tests call this before reading them. With
    // an interval of 30 seconds, the few frames fed here end long before a periodic calculation is
    // due.
    static void RecalculateAll(FPSCalculator& calculator) {
        calculator.RecalculateAverageAndExtremes();
        calculator.RecalculateMedian();
        calculator.RecalculatePercentiles();
    }
};

TEST_F(FpsStatisticsTest, TheFrameRangeIsKeptBetweenTenAndAThousand) {
    for (const auto& [given, kept] : {std::pair{5, 10}, {10, 10}, {600, 600}, {2000, 1000}, {-7, 10}})
        EXPECT_EQ(FPSCalculator(Engine().GetTime(), given, 30).FrameRange(), kept) << given;
}

TEST_F(FpsStatisticsTest, ASampleIsTheRateRoundedToEvenAndAFrameOfNoLengthIsNone) {
    // Rates of exactly a half: 1 / 0.4f is 2.5 and 1 / (2 / 3.0f) is 1.5 in single precision.
    EXPECT_EQ(FPSCalculator::SampleOf(2), 0);
    // A half goes to the even neighbour: 2.5 falls to 2, where rounding halves up gives 3, and 1.5
    // rises to 2.
    EXPECT_EQ(FPSCalculator::SampleOf(0.4f), 2);
    EXPECT_EQ(FPSCalculator::SampleOf(2 / 3.0f), 2);
    EXPECT_EQ(FPSCalculator::SampleOf(1.0f / 60), 60);
    // The rate here is about 1e30, far beyond an int, so it must be capped before it is converted.
    EXPECT_EQ(FPSCalculator::SampleOf(1e-30f), FPSCalculator::MaxSample);
    // No sample is different from a sample of 0, which a very slow frame gives. NaN fails every
    // ordered comparison, so a test for lengths at or below zero would let it through.
    EXPECT_EQ(FPSCalculator::SampleOf(0), std::nullopt);
    EXPECT_EQ(FPSCalculator::SampleOf(-1), std::nullopt);
    EXPECT_EQ(FPSCalculator::SampleOf(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
}

TEST_F(FpsStatisticsTest, AFrameOfNoLengthAddsNothing) {
    FPSCalculator calculator(Engine().GetTime(), 10, 30);
    calculator.StartCalculation();
    Feed(calculator, {30, 30});
    clock->SetFrameLength(0);
    RunFrames();
    calculator.UpdateCalculation();
    EXPECT_EQ(calculator.FrameCount(), 2);
    RecalculateAll(calculator);
    EXPECT_EQ(calculator.AverageFPS(), 30);
    EXPECT_EQ(calculator.HighestFPS(), 30);
}

TEST_F(FpsStatisticsTest, TheRingKeepsTheLatestSamplesAndTheirMean) {
    FPSCalculator calculator(Engine().GetTime(), 10, 30);
    Feed(calculator, {20});
    EXPECT_EQ(calculator.FrameCount(), 0) << "Nothing is sampled before the start.";
    calculator.StartCalculation();
    // Eleven samples go into a ring of ten, so the first, 10, is pushed out. What remains is 20 to
    // 110, with a sum of 650 and a mean of 65.
    Feed(calculator, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110});
    EXPECT_EQ(calculator.FrameCount(), 10);
    RecalculateAll(calculator);
    EXPECT_EQ(calculator.AverageFPS(), 65);
    EXPECT_EQ(calculator.LowestFPS(), 20);
    EXPECT_EQ(calculator.HighestFPS(), 110);

    calculator.StopCalculation();
    Feed(calculator, {5});
    EXPECT_EQ(calculator.FrameCount(), 10) << "Stopped, it keeps its samples and takes no more.";
    calculator.Reset();
    RecalculateAll(calculator);
    EXPECT_EQ(calculator.FrameCount(), 0);
    EXPECT_EQ(calculator.AverageFPS(), 65) << "An empty ring leaves the last statistics.";
}

TEST_F(FpsStatisticsTest, TenSamplesGiveTheExactMedianAndPercentiles) {
    FPSCalculator calculator(Engine().GetTime(), 10, 30);
    calculator.StartCalculation();
    // Sorted, these are 1 to 10. The middle pair, 5 and 6, averages 5.5, which is cut to 5. The
    // upper percentiles fit a position rounded down: 0.95 times 9 is 8.55, so index 8, which holds
    // 9.
    Feed(calculator, {7, 3, 10, 1, 5, 9, 2, 8, 4, 6});
    RecalculateAll(calculator);
    EXPECT_EQ(calculator.MedianFPS(), 5);
    EXPECT_EQ(calculator.Percentile01FPS(), 1);
    EXPECT_EQ(calculator.Percentile1FPS(), 1);
    EXPECT_EQ(calculator.Percentile95FPS(), 9);
    EXPECT_EQ(calculator.Percentile99FPS(), 9);
}

TEST_F(FpsStatisticsTest, AFullRingOfTheFastestSamplesDoesNotOverflowItsSum) {
    FPSCalculator calculator(Engine().GetTime(), 1000, 30);
    calculator.StartCalculation();
    clock->SetFrameLength(1e-9);
    // One frame more than the ring holds, so the sum is also tried while an old sample is
    // replaced.
    for (int i = 0; i < 1001; ++i) {
        RunFrames();
        calculator.UpdateCalculation();
    }
    calculator.RecalculateAverageAndExtremes();
    EXPECT_EQ(calculator.AverageFPS(), FPSCalculator::MaxSample);
}

TEST_F(FpsStatisticsTest, TheLogLineComesEveryIntervalAndShowsTheBufferUntilItIsFull) {
    FPSCalculator calculator(Engine().GetTime(), 10, 1);
    calculator.StartCalculation();
    // At 20 frames a second, 21 frames last 1.05 seconds, just past the interval of one second.
    // The ring of ten is full by then, so the line has no buffer part.
    SetFrameRate(20);
    for (int i = 0; i < 21; ++i) {
        RunFrames();
        calculator.UpdateCalculation();
    }
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("FPSCalculator: FPS - Current: 20, Average: 20, "
                                                             "Highest: 20, Lowest: 20, Median: 20, 0.1%: 20")));
    FPSCalculator filling(Engine().GetTime(), 100, 0);
    filling.StartCalculation();
    RunFrames();
    filling.UpdateCalculation();
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("FPSCalculator: FPS - (Buffer: 1/100) Current: 20")));
}

TEST(StatisticsHelperTest, BinMedianRefusesNoDataAndFindsTheMiddle) {
    EXPECT_THROW(StatisticsHelper::BinMedian(nullptr, 3), ArgumentError);
    int one[] = {4};
    EXPECT_THROW(StatisticsHelper::BinMedian(one, 0), ArgumentError);
    EXPECT_EQ(StatisticsHelper::BinMedian(one, 1), 4);

    // Equal samples have no spread, so bins laid across it would have no width; the answer must
    // still be 60.
    std::vector<int> same(30, 60);
    EXPECT_EQ(StatisticsHelper::BinMedian(same.data(), 30), 60);

    std::vector<int> even = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(StatisticsHelper::BinMedian(even.data(), 10), 5);
}

TEST(StatisticsHelperTest, BinMedianOfManySamplesStaysNextToTheSortedMedian) {
    // The fixed seed repeats the same samples on every run with one standard library; another
    // library may turn the same random numbers into other normal values.
    std::mt19937 random(7);
    for (const double spread : {1.0, 8.0, 25.0}) {
        std::normal_distribution<double> rates(55, spread);
        std::vector<int> samples(600);
        for (int& sample : samples)
            sample = std::max(1, static_cast<int>(rates(random)));
        // One outlier lifts the mean by about 1667 and the standard deviation to about 40,800, far
        // outside the other samples, while the median hardly moves. Bins placed by mean and
        // deviation alone would be too coarse here.
        samples[17] = 1'000'000;
        std::vector<int> sorted = samples;
        std::ranges::sort(sorted);
        const int exact = (sorted[299] + sorted[300]) / 2;
        EXPECT_NEAR(StatisticsHelper::BinMedian(samples.data(), 600), exact, 1) << spread;
    }
}

class FpsMonitorTest : public OptimizationTest {
protected:
    OptimizationConfigData Config(int minimumFrames, std::vector<std::string> decisions = {}) {
        OptimizationConfigData config;
        config.frameRange = 100;
        config.minFramesForEvaluation = minimumFrames;
        config.autoQualityDecisionContexts = std::move(decisions);
        return config;
    }

    // Within each frame the clock moves first, then comes the update and then the finalizing.
    // Every context being measured gets a sample, whichever one is current.
    void Frames(FpsMonitor& monitor, int count, double rate) {
        SetFrameRate(rate);
        for (int i = 0; i < count; ++i) {
            RunFrames();
            monitor.UpdateCalculations();
            monitor.FinalizeFrameStatistics();
        }
    }

    const FPSContext gameplay = FPSContext::Create("Gameplay");
    const FPSContext menu = FPSContext::Create("Menu");
};

TEST_F(FpsMonitorTest, TheWorstMedianCountsOnlyContextsWithEnoughSamples) {
    FpsMonitor monitor(Engine().GetTime(), Config(20));
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), FpsMonitor::NoData);
    monitor.StartFPSCalculation(gameplay);
    Frames(monitor, 19, 40);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), FpsMonitor::NoData);
    // Starting the menu does not stop Gameplay: the one frame run after it is Gameplay's 20th
    // sample and the menu's first.
    monitor.StartFPSCalculation(menu);
    Frames(monitor, 1, 40);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay, menu}), 40) << "The menu has one sample only.";
    Frames(monitor, 20, 30);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay, menu}), 30);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), 30) << "The last 20 of Gameplay's 40 samples are 30.";

    const FpsMonitor::Statistics statistics = monitor.GetFpsStats(menu);
    EXPECT_EQ(statistics.median, 30);
    EXPECT_EQ(statistics.highest, 40);
    // A context that was not measured gives zeros, unlike the worst median, which has NoData for
    // that case.
    EXPECT_EQ(monitor.GetFpsStats(FPSContext::Create("Shop")).average, 0);
    EXPECT_EQ(monitor.GetFpsStats(std::nullopt).highest, 0);
    EXPECT_TRUE(monitor.HasEnoughFramesForContext(menu, 21));
    EXPECT_FALSE(monitor.HasEnoughFramesForContext(menu, 22));
}

TEST_F(FpsMonitorTest, AFrameRangeBelowTheMinimumNeverQualifies) {
    OptimizationConfigData config = Config(300);
    config.frameRange = 100;
    FpsMonitor monitor(Engine().GetTime(), config);
    monitor.StartFPSCalculation(gameplay);
    // The ring holds 100 samples however many frames run, so a minimum of 300 is out of reach and
    // the answer stays NoData.
    Frames(monitor, 400, 60);
    EXPECT_EQ(monitor.GetWorstMedianFps(), FpsMonitor::NoData);
}

TEST_F(FpsMonitorTest, AContextWithoutSamplesNeverQualifiesEvenWithAMinimumOfZero) {
    FpsMonitor monitor(Engine().GetTime(), Config(0));
    // With a minimum of 0, comparing counts alone would accept the empty ring. Its zero would then
    // look like the worst rate of all.
    monitor.StartFPSCalculation(gameplay);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), FpsMonitor::NoData) << "Its median is a zero, not a rate.";
    EXPECT_FALSE(monitor.HasEnoughFramesForContext(gameplay, 0));
    Frames(monitor, 5, 30);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), 30);
    monitor.ResetAllCalculators();
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay}), FpsMonitor::NoData) << "The 30 of before the reset is gone.";
}

TEST_F(FpsMonitorTest, StartingTheCurrentContextAgainChangesNothing) {
    FpsMonitor monitor(Engine().GetTime(), Config(1));
    monitor.StartFPSCalculation(std::nullopt);
    EXPECT_FALSE(monitor.CurrentContext());
    monitor.StartFPSCalculation(gameplay);
    const double entered = monitor.LastContextEnterTime();
    Frames(monitor, 5, 60);
    lines.clear();
    monitor.StartFPSCalculation(gameplay);
    EXPECT_EQ(monitor.LastContextEnterTime(), entered);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(monitor.GetFpsStats(gameplay).average, 60) << "The ring was not emptied.";
    EXPECT_TRUE(monitor.HasEnoughFramesForContext(gameplay, 5));
}

TEST_F(FpsMonitorTest, StoppingKeepsADecisionContextAndForgetsTheRest) {
    FpsMonitor monitor(Engine().GetTime(), Config(10, {"Gameplay"}));
    monitor.StartFPSCalculation(gameplay);
    Frames(monitor, 10, 30);
    monitor.StartFPSCalculation(menu);
    Frames(monitor, 10, 60);
    // Both contexts are still being measured here. Gameplay is named in the configuration, so its
    // samples outlive the stop; the menu's are discarded. Stopping Shop, which was not started,
    // adds no log line and raises nothing.
    monitor.StopFPSCalculation(gameplay);
    monitor.StopFPSCalculation(menu);
    monitor.StopFPSCalculation(FPSContext::Create("Shop"));
    EXPECT_EQ(monitor.CurrentContext(), menu);
    EXPECT_THAT(lines, testing::ElementsAre("FpsMonitor: FPS monitoring started for Gameplay",
                                            "FpsMonitor: FPS monitoring started for Menu",
                                            "FpsMonitor: Preserving FPS monitoring for auto-quality decision "
                                            "context Gameplay",
                                            "FpsMonitor: FPS monitoring stopped for Menu"));
    // If Gameplay still took samples, it would have 15 at 60 against ten at 30, and the median
    // would be 60.
    Frames(monitor, 5, 60);
    EXPECT_EQ(monitor.GetWorstMedianFps({gameplay, menu}), 45)
        << "Gameplay keeps its ten samples at 30 and ten at 60, and takes no more.";
    EXPECT_FALSE(monitor.HasEnoughFramesForContext(menu, 0));

    // The menu is still the current context, so this is a real start and not a repeat without
    // effect.
    monitor.StartFPSCalculation(gameplay);
    EXPECT_EQ(lines.back(), "FpsMonitor: FPS monitoring resumed for Gameplay");
    EXPECT_FALSE(monitor.HasEnoughFramesForContext(gameplay, 1)) << "Starting again empties its ring.";
}

TEST_F(FpsMonitorTest, TheOverallWorstMedianIsWorkedOutEveryTenFrames) {
    FpsMonitor monitor(Engine().GetTime(), Config(5));
    monitor.StartFPSCalculation(gameplay);
    // Without arguments the monitor answers from a stored figure; when contexts are named it works
    // the answer out at once.
    Frames(monitor, 10, 60);
    EXPECT_EQ(monitor.GetWorstMedianFps(), 60);
    Frames(monitor, 9, 20);
    EXPECT_EQ(monitor.GetWorstMedianFps(), 60) << "Cached for nine frames.";
    Frames(monitor, 1, 20);
    EXPECT_EQ(monitor.GetWorstMedianFps(), 40) << "Ten samples at 60 and ten at 20.";
    monitor.ResetAllCalculators();
    EXPECT_EQ(monitor.GetWorstMedianFps(), FpsMonitor::NoData) << "A reset asks for a new figure at once.";
}

TEST_F(FpsMonitorTest, TheFramesCountedSinceTheWorstMedianCannotOverflow) {
    FpsMonitor monitor(Engine().GetTime(), Config(5));
    EXPECT_EQ(monitor.GetWorstMedianFps(), FpsMonitor::NoData);
    // More frames than a signed 32-bit count holds; with no context measured they cost little.
    for (std::int64_t frame = 0; frame <= std::numeric_limits<std::int32_t>::max(); ++frame)
        monitor.UpdateCalculations();
    // The loop made 2,147,483,648 calls, one more than the largest signed 32-bit value. A count
    // that wrapped to negative would look like no new frames, and the NoData from before would be
    // returned.
    monitor.StartFPSCalculation(gameplay);
    Frames(monitor, 5, 60);
    EXPECT_EQ(monitor.GetWorstMedianFps(), 60);
}

TEST_F(FpsMonitorTest, AnEmptyDecisionContextNameIsRefused) {
    EXPECT_THROW(FpsMonitor(Engine().GetTime(), Config(1, {""})), ArgumentError);
    // EXPECT_THROW checks just the type, so the message and the parameter name need a catch of
    // their own.
    try {
        FPSContext::Create("");
        ADD_FAILURE() << "An empty name makes no context.";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Context name cannot be null or empty");
        EXPECT_EQ(error.Parameter(), "name");
    }
}

} // namespace
} // namespace Quorvane::Framework
