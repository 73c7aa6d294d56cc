/*
 * Takes the heap's use from the C library's allocator and the clock from the kernel's cpufreq
 * file, for callers that poll them.
 */
#include "Platform/DeviceStatus/SystemLoad.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace Quorvane::Platform {

std::uint64_t HeapBytesInUse() {
    return mallinfo2().uordblks;
}

int ProcessorFrequencyMHz() {
    std::ifstream file("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq");
    std::string text;
    if (!std::getline(file, text))
        return 0;
    long long kiloHertz = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kiloHertz);
    constexpr long long KiloHertzToAMegaHertz = 1000;
    constexpr long long MaxMegaHertz = 1'000'000;
    if (error != std::errc() || kiloHertz <= 0)
        return 0;
    // The file holds kHz, so 2400000 becomes 2400. The cap keeps the cast within the range of an
    // int.
    return static_cast<int>(std::min(kiloHertz / KiloHertzToAMegaHertz, MaxMegaHertz));
}

} // namespace Quorvane::Platform
