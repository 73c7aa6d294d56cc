#include "Engine/Core/Random.h"

#include "Engine/Core/Runtime.h"

#include <cmath>
#include <random>

namespace Quorvane {

// The standard fixes this generator's output, but not that of its distributions; hence the arithmetic below.
struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

Random& Random::Shared() {
    return Runtime::Current().GetRandom();
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    if (max <= min)
        return min;
    // Unsigned, so that a span wider than the signed range wraps to its true size.
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + (*_generator)() % span);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr int Bits = 24;
    return static_cast<float>((*_generator)() >> (64 - Bits)) / ((1 << Bits) - 1);
}

} // namespace Quorvane
