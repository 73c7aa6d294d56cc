// Counts the program's calls of the global operator new, which Allocations.cpp replaces. Link that file into a
// benchmark program to count what a piece of work allocates.
#pragma once

namespace Quorvane::Bench {

long long AllocationCount();

} // namespace Quorvane::Bench
