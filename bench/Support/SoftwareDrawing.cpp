/*
 * Times the gathering and drawing of a runtime's scene into an offscreen context, and reports the
 * renderer's draw and triangle counts.
 */
#include "Support/SoftwareDrawing.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Gl/GlRenderer.h"
#include "Engine/Rendering/Gl/OffscreenContext.h"
#include "Engine/Rendering/RenderFrame.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Quorvane::Bench {

void DrawEachIteration(benchmark::State& state, Runtime& runtime) {
    auto& system = runtime.Get<RenderSystem>();
    // Declared before the renderer, so the context is there when the renderer is made and outlives
    // it.
    const OffscreenContext context(system.ScreenSize());
    GlRenderer device(runtime.Options().assetFolder);
    const auto draw = [&] {
        device.Draw(system.Gather());
        context.Finish();
    };
    // An untimed draw first, which keeps one-off work out of the loop.
    draw();
    for (auto _ : state)
        draw();
    const RenderStatistics statistics = device.Statistics();
    state.counters["draws"] = statistics.draws;
    state.counters["triangles"] = static_cast<double>(statistics.triangles);
}

} // namespace Quorvane::Bench
