/*
 * Times PlanSwaps on random models. A thousand models are built before the timed loop from a fixed
 * seed, so each run of the benchmark plans the same sequence.
 */
#include "Engine/Core/Random.h"
#include "Systems/_Game/SolverSystem/SwapPlanner.h"

#include <benchmark/benchmark.h>

namespace Quorvane::SolverSystem {
namespace {

VirtualModel RandomModel(Random& random) {
    static constexpr char Colors[4]{};
    VirtualModel model{std::vector<VirtualShape>(5)};
    // A colour is told by its address in Colors, which is static so that the pointers outlive this
    // call.
    for (VirtualShape& shape : model.shapes) {
        shape.color = &Colors[random.Range(0, 4)];
        for (int seat = 0; seat < 8; ++seat)
            shape.slots.push_back({VirtualCoin{&Colors[random.Range(0, 4)]}});
    }
    return model;
}

void PlanADropAmongFivePursesOfEightSeats(benchmark::State& state) {
    Random random(1);
    std::vector<VirtualModel> models(1000);
    std::ranges::generate(models, [&] { return RandomModel(random); });
    std::size_t next = 0;
    for ([[maybe_unused]] auto run : state) {
        // Iteration 1000 starts again at model 0; the copy is timed too.
        VirtualModel model = models[next++ % models.size()];
        benchmark::DoNotOptimize(PlanSwaps(model));
    }
}
BENCHMARK(PlanADropAmongFivePursesOfEightSeats)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::SolverSystem
