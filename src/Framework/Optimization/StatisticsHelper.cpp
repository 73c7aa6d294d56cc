/*
 * Looks for the middle of a set of integers by repeatedly keeping only the values of one narrow
 * bin near the mean, then sorting the few that are left. The pointer overload checks its
 * arguments, allocates the buffer and hands over to the span overload, which does its narrowing in
 * that buffer. The caller's data is reordered only when a pass leaves nothing and the whole of it
 * has to be sorted.
 */
#include "Framework/Optimization/StatisticsHelper.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Quorvane::Framework::StatisticsHelper {
namespace {

constexpr std::size_t BinCount = 20;
/// Below this many values a sort is cheaper than binning.
constexpr std::size_t MinBinnedCount = 21;

struct Range {
    double lower;
    double upper;
};

/// The bin that holds the middle value, out of BinCount across one deviation on either side of the mean.
Range MiddleBin(std::span<const int> values, double mean, double deviation) {
    const double lower = mean - deviation;
    const double upper = mean + deviation;
    // With a mean of 60 and a deviation of 10 the bins run from 50 to 70 and are 1 wide, so 57
    // falls into bin 7, which covers 57 up to but not including 58.
    const double width = (upper - lower) / BinCount;
    std::array<std::size_t, BinCount> bins{};
    std::size_t below = 0;
    // Values at or above the upper bound are not counted at all. The index is capped because
    // rounding in the division could give 20 for a value just under that bound.
    for (const int value : values) {
        if (value < lower)
            ++below;
        else if (value < upper)
            ++bins[std::min(static_cast<std::size_t>((value - lower) / width), BinCount - 1)];
    }
    // The rank of the middle value, counted from 1: 11 for both 21 and 22 values. Those below the
    // range count towards it first.
    const std::size_t target = (values.size() + 1) / 2;
    std::size_t total = below;
    for (std::size_t bin = 0; bin < BinCount; ++bin) {
        total += bins[bin];
        if (total >= target) {
            const double binLower = lower + static_cast<double>(bin) * width;
            // The last bin ends exactly at the upper bound used for counting, not at a rounded sum
            // that could leave out a value counted in it.
            return {binLower, bin == BinCount - 1 ? upper : binLower + width};
        }
    }
    const double pastAll = lower + BinCount * width;
    return {pastAll, pastAll + width};
}

int MiddleOfSorted(std::span<int> values, int count) {
    std::ranges::sort(values);
    const int length = static_cast<int>(values.size());
    if (count % 2 != 0)
        return values[std::min(length / 2, length - 1)];
    // For 10, 20, 30 and 40 these are indices 1 and 2, which gives 25. A single remaining value
    // makes the first index -1, hence the test before it is used.
    const int a = std::min(length / 2 - 1, length - 1);
    const int b = std::min(length / 2, length - 1);
    return a >= 0 ? (values[a] + values[b]) / 2 : values[b];
}

} // namespace

int BinMedian(int* data, int count) {
    if (data == nullptr)
        throw ArgumentError("Value cannot be null.", "data");
    if (count <= 0)
        throw ArgumentError("Count must be positive.", "count");
    std::vector<int> working(static_cast<std::size_t>(count));
    return BinMedian(std::span(data, static_cast<std::size_t>(count)), working);
}

int BinMedian(std::span<int> data, std::span<int> working) {
    if (data.empty())
        throw ArgumentError("Count must be positive.", "count");
    // Has to precede the copy, which would otherwise write past the end of the buffer.
    if (working.size() < data.size())
        throw ArgumentError("The working array is shorter than the data.", "working");
    const int count = static_cast<int>(data.size());
    std::ranges::copy(data, working.begin());
    std::span<int> values = working.first(data.size());
    while (values.size() >= MinBinnedCount) {
        const auto n = static_cast<double>(values.size());
        double sum = 0;
        for (const int value : values)
            sum += value;
        const double mean = sum / n;
        double squares = 0;
        for (const int value : values)
            squares += (value - mean) * (value - mean);
        const double deviation = std::sqrt(squares / n);
        // Identical values end here too; their deviation of 0 would give bins of no width.
        if (deviation < 0.5)
            return static_cast<int>(std::nearbyint(mean));
        const Range kept = MiddleBin(values, mean, deviation);
        // Half-open like the bins, so what stays is what was counted. A bin is a tenth of a
        // deviation wide and cannot hold every value, so each pass drops some and the loop ends.
        const auto end = std::remove_if(values.begin(), values.end(),
                                        [&](int value) { return value < kept.lower || value >= kept.upper; });
        values = values.first(static_cast<std::size_t>(end - values.begin()));
        if (values.empty()) {
            // Takes the upper of the two middle values when the size is even: index 11 of 22.
            std::ranges::sort(data);
            return data[data.size() / 2];
        }
    }
    return MiddleOfSorted(values, count);
}

} // namespace Quorvane::Framework::StatisticsHelper
