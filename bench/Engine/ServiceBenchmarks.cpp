/*
 * Measures smaller engine services: frames with running tweens, frames in which a preference
 * changes, and the formatting of a number with a culture's grouping. The two frame benchmarks set
 * up a runtime with its subsystems before timing starts.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Subsystems.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Tweens/Tweens.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace Quorvane {
namespace {

void FrameWithTweens(benchmark::State& state) {
    Runtime runtime({});
    AddSubsystems(runtime);
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = runtime.Scenes().Persistent().CreateObject("Coin");
        // Endless loops keep every tween running however many iterations are timed. The run with 0
        // objects shows what the bare frame costs.
        Tweens::LocalMove(object, {1, 2, 3}, 1).SetLoops(EndlessLoops, LoopType::Yoyo);
    }
    for (auto _ : state)
        runtime.RunFrame();
}
BENCHMARK(FrameWithTweens)->Arg(0)->Arg(250)->Arg(2500);

void FrameThatChangesAPreference(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("tuppence-bench-{}", getpid());
    {
        Runtime runtime({.dataFolder = folder});
        AddSubsystems(runtime);
        Preferences& preferences = Preferences::Current();
        for (auto _ : state) {
            preferences.SetInt("gold", preferences.GetInt("gold") + 1);
            runtime.RunFrame();
        }
    }
    // The inner block has ended the runtime by now, so it no longer uses the folder that is
    // removed here.
    remove_all(folder);
}
// Timed by the clock on the wall, so that any waiting for the disk counts too.
BENCHMARK(FrameThatChangesAPreference)->UseRealTime();

void GroupedNumber(benchmark::State& state) {
    const Culture culture("de-DE");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumber(1234567.0, "N0", culture));
}
BENCHMARK(GroupedNumber);

} // namespace
} // namespace Quorvane
