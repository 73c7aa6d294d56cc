/*
 * Holds the random helpers that need no template in the header: number lists, an unseeded ordering
 * and a weighted pick. The lists and the pick draw from the shared stream, while the ordering uses
 * a generator of its own.
 */
#include "OrbinExtensions/IEnumerableExtensions.h"

#include <numeric>
#include <random>

namespace Quorvane::Extensions::IEnumerableExtensions {
namespace {

template <class Number>
std::vector<Number> Draw(int length, Number min, Number max) {
    // Checked before the cast, which would turn -1 into an enormous size.
    if (length < 0)
        throw ArgumentError("The length is negative.", "length");
    std::vector<Number> numbers(static_cast<std::size_t>(length));
    for (Number& number : numbers)
        number = Random::Shared().Range(min, max);
    return numbers;
}

} // namespace

std::vector<std::size_t> UnseededPermutation(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(std::random_device()()));
    return order;
}

int GetPriorityRandomIndex(std::span<const int> args) {
    if (args.empty())
        return -1;
    // In 64 bits, since int weights may add up to more than an int holds.
    const std::int64_t sum = std::accumulate(args.begin(), args.end(), std::int64_t{0});
    const std::int64_t drawn = Random::Shared().Range(std::int64_t{0}, sum + 1);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        total += args[i];
        // The first running total to reach the draw wins. With weights 2 and 3, draws of 0 to 2
        // pick index 0 and 3 to 5 pick index 1. A later weight of 0 cannot win, as it leaves the
        // total where it just fell short.
        if (total >= drawn)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal) {
    return Draw(length, minVal, maxVal);
}

std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal) {
    return Draw(length, minVal, maxVal);
}

} // namespace Quorvane::Extensions::IEnumerableExtensions
