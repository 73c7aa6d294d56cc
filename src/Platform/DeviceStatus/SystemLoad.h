// What the process and the processor are doing, for performance reports. Zero where the system does not say.
#pragma once

#include <cstdint>

namespace Quorvane::Platform {

/// Bytes that the heap has handed out and not yet been given back.
std::uint64_t HeapBytesInUse();
/// The first processor's clock, in MHz.
int ProcessorFrequencyMHz();

} // namespace Quorvane::Platform
