// Draws what a runtime's render system gathers on the software renderer, off the screen, for benchmarks of the
// rasterising itself.
#pragma once

#include <benchmark/benchmark.h>

namespace Quorvane {
class Runtime;
}

namespace Quorvane::Bench {

/// Draws once to compile and upload what the picture needs, then once an iteration, waiting for each to be finished.
/// Sets the counters "draws" and "triangles" of the last picture.
void DrawEachIteration(benchmark::State& state, Runtime& runtime);

} // namespace Quorvane::Bench
