// The largest board: 32 by 32 cells with four colliders each.
#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Subsystems.h"

#include <benchmark/benchmark.h>

namespace Quorvane {
namespace {

constexpr int Side = 32;

// Each benchmark builds one of these anew. The constructor ends with a frame, so that the first
// frame over the new objects stays outside the timing.
struct Board {
    Board() {
        AddSubsystems(runtime);
        root = &runtime.Scenes().Persistent().CreateObject("Board");
        const Layer floor = Layer::Named("Floor");
        const Layer wall = Layer::Named("Wall");
        for (int x = 0; x < Side; ++x) {
            for (int z = 0; z < Side; ++z) {
                // A solid wall box stands where both coordinates leave 2 when divided by 4, from 2
                // to 30, which makes 64 pillars. Cell (6, 10) has one; (6, 11) has a trigger on
                // the default layer instead.
                const bool pillar = x % 4 == 2 && z % 4 == 2;
                AddBox({x, -1, z}, floor, false);
                AddBox({x, 0, z}, pillar ? wall : DefaultLayer, !pillar);
                AddBox({x, 0, z}, DefaultLayer, true);
                AddBox({x, 0, z}, DefaultLayer, true);
            }
        }
        surface = &root->Add<NavMeshSurface>();
        surface->SetLayers(LayerMask::Of(floor), LayerMask::Of(wall));
        runtime.RunFrame();
    }

    BoxCollider& AddBox(Vector3 position, Layer layer, bool trigger) const {
        SceneObject& object = root->AddChild("Box");
        object.SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.Add<BoxCollider>();
        box.SetTrigger(trigger);
        return box;
    }

    // The ray runs along row 5, where 5 % 4 is 1, so it meets no pillar. Three boxes a cell at its
    // height make 96 in the row, which fit into the 128 hits.
    std::size_t CastRay() {
        std::array<RaycastHit, 128> hits;
        return runtime.Get<Physics>().Raycast({{0, 0, 5}, Directions::Right}, hits).size();
    }

    Runtime runtime{RuntimeOptions{}};
    SceneObject* root;
    NavMeshSurface* surface;
};

void ReloadBoardColliders(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        // The root is the parent of all 4096 boxes, so these two calls switch the whole board off
        // and on. The ray is timed with them, so work put off until the next query would count
        // too.
        board.root->SetActive(false);
        board.root->SetActive(true);
        benchmark::DoNotOptimize(board.CastRay());
    }
}
BENCHMARK(ReloadBoardColliders)->Unit(benchmark::kMillisecond);

void IdleBoardFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        board.runtime.RunFrame();
}
BENCHMARK(IdleBoardFrame)->Unit(benchmark::kMicrosecond);

void BoardFrameWithABodyAgainstAWall(benchmark::State& state) {
    Board board;
    // The box starts at x = 1, beside the pillar at (2, 0, 2). With y and z locked, the force
    // added before each frame keeps pushing it along x towards that pillar.
    BoxCollider& box = board.AddBox({1, 0.1f, 2}, DefaultLayer, false);
    box.SetRounding(0.35f);
    auto& body = box.Owner().Add<RigidBody>();
    body.SetLocks({.y = true, .z = true});
    for (auto _ : state) {
        body.AddForce({2500, 0, 0});
        board.runtime.RunFrame();
    }
}
BENCHMARK(BoardFrameWithABodyAgainstAWall)->Unit(benchmark::kMicrosecond);

void RayAcrossBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        benchmark::DoNotOptimize(board.CastRay());
}
BENCHMARK(RayAcrossBoard)->Unit(benchmark::kMicrosecond);

void BuildBoardNavMesh(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        board.surface->BuildNavMesh();
}
BENCHMARK(BuildBoardNavMesh)->Unit(benchmark::kMillisecond);

void PathAcrossBoard(benchmark::State& state) {
    Board board;
    // The mesh must be there before the loop, because value() needs a sampled point to have been
    // found.
    board.surface->BuildNavMesh();
    const auto& navigation = board.runtime.Get<Navigation>();
    NavMeshPath path;
    // The target lies beyond the last cell, 31, so the sample needs its infinite range to find a
    // point on the board. That search is timed along with the path.
    for (auto _ : state)
        navigation.CalculatePath(Vector3(0), navigation.SamplePosition({40, 0, 40}, Infinity).value(), path);
}
BENCHMARK(PathAcrossBoard)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane
