// Chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <memory>

namespace Quorvane {

class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// The running engine's one stream.
    static Random& Shared();

    /// At least `min` and below `max`; `min` when there is no such number.
    int Range(int min, int max);
    /// The same over 64 bits. Within the int range it gives what the int form gives.
    std::int64_t Range(std::int64_t min, std::int64_t max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

} // namespace Quorvane
