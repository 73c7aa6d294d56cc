// The median of frame rates, found by narrowing bins around the mean rather than by sorting everything.
#pragma once

#include <span>

namespace Quorvane::Framework::StatisticsHelper {

/// The median of the first `count` values of `data`, which it may reorder. Throws ArgumentError for a null array and
/// for a count of 0 or less.
int BinMedian(int* data, int count);
/// The same without allocating: `working` holds at least as many values as `data`, and is overwritten.
int BinMedian(std::span<int> data, std::span<int> working);

} // namespace Quorvane::Framework::StatisticsHelper
