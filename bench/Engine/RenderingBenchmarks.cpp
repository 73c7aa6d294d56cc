/*
 * Measures how long a static board takes to gather into a render frame, and to gather and draw in
 * software at several quality levels and render scales. The board is put together in code from
 * generated meshes, with a camera and a light parsed from JSON. Both benchmarks build their own
 * board and work on its render system without running frames, so the scene stays the same from one
 * iteration to the next.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/MeshBuilder.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Subsystems.h"
#include "Support/SoftwareDrawing.h"

#include <benchmark/benchmark.h>

namespace Quorvane {
namespace {

/// Seven by nine cells, filled with trays of coins and framed to the width of the screen.
class Board {
public:
    // Each tray is two cells deep, so z goes up in twos: 28 trays cover rows 0 to 7 and leave row
    // 8 bare. The number x + z picks the colour, so trays side by side differ: (1, 2) gets colour
    // 3 and (2, 2) gets colour 0.
    Board() {
        AddSubsystems(runtime);
        Spawn(R"({"position": [3, 21, -4], "rotation": [69, 0, 0], "components":
            {"Camera": {"fieldOfView": 42, "backdropTop": "#5C6BD9", "backdropBottom": "#403899", "vignette": 0.2}}})");
        Spawn(R"({"rotation": [55, 135, 0], "components": {"DirectionalLight": {}}})");
        AddFloorAndWall();
        for (int z = 0; z < 8; z += 2)
            for (int x = 0; x < 7; ++x)
                AddTray({x, 0, z}, x + z);
    }

    SceneObject& Spawn(std::string_view json) {
        return runtime.Scenes().Persistent().Instantiate(runtime.Assets().Parse<ObjectTemplate>(json));
    }

    Runtime runtime{{.assetFolder = TUPPENCE_SOURCE_DIR "/assets", .seed = 1}};

private:
    static AssetRef<Mesh> MeshOf(const MeshBuilder& builder) { return std::make_shared<Mesh>(builder.Data()); }

    // The profile ends on the axis, at radius 0 and height 0.1, which closes the top of the coin.
    static AssetRef<Mesh> CoinMesh() {
        Profile profile{{0.16f, 0}};
        AppendArc(profile, {0.14f, 0.08f}, 0.03f, 0, 150, 2);
        profile.push_back({0, 0.1f});
        return MeshOf(MeshBuilder().AddLathe(profile, 14));
    }

    // Every piece gets a material of its own, while the mesh is shared by all the pieces that are
    // handed the same one. The renderer is returned so that a caller can change it further, as the
    // floor does with its shadows.
    MeshRenderer& Add(AssetRef<Mesh> mesh, Vector3 position, Color color) {
        SceneObject& object = runtime.Scenes().Persistent().CreateObject("Piece");
        object.SetPosition(position);
        object.Add<MeshFilter>().SetSharedMesh(std::move(mesh));
        auto& renderer = object.Add<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(color));
        return renderer;
    }

    void AddFloorAndWall() {
        const auto tile = MeshOf(MeshBuilder().AddRoundedBox({1, 0.2f, 1}, 0.06f, 1));
        std::vector<Vector2Int> wall;
        // The loops reach one cell past the floor on each side. The 36 cells of that border are
        // collected and become a single mesh; the 63 inside become separate tiles that share one
        // mesh.
        for (int z = -1; z <= 9; ++z) {
            for (int x = -1; x <= 7; ++x) {
                if (x < 0 || x == 7 || z < 0 || z == 9)
                    wall.emplace_back(x, z);
                else
                    Add(tile, {x, -0.1f, z}, {0.8f, 0.83f, 0.95f}).SetCastsShadows(false);
            }
        }
        Add(MeshOf(MeshBuilder().AddExtrusion(ContoursOfCells(wall), 0.35f, 0.4f, 0.18f)), {}, {0.55f, 0.56f, 0.86f});
    }

    void AddTray(Vector3 position, int number) {
        constexpr Color Palette[] = {{0.96f, 0.25f, 0.3f}, {0.2f, 0.55f, 1}, {0.3f, 0.8f, 0.35f}, {1, 0.82f, 0.15f}};
        constexpr Vector2Int Cells[] = {{0, 0}, {0, 1}};
        Profile rim{{-0.08f, 0}};
        AppendArc(rim, {-0.11f, 0.42f}, 0.07f, 0, 180, 5);
        rim.push_back({-0.19f, 0.35f, {0.75f, 0.75f, 0.75f}});
        Add(MeshOf(MeshBuilder().AddSweep(ContoursOfCells(Cells), 0.34f, rim)), position, Palette[number % 4]);
        // Seats fill two columns and four rows, centred on the tray's two cells. Seat 5 is column
        // 1, row 2, at an offset of (0.16, 0.396, 0.71). Its colour for tray 0 is 5 * 7 / 3 = 11
        // in whole numbers, and 11 % 4 = 3.
        for (int seat = 0; seat < 8; ++seat)
            Add(_coin,
                position + Vector3(seat % 2, 1.2f, seat >> 1) * Vector3(0.32f, 0.33f, 0.42f) - Vector3(0.16f, 0, 0.13f),
                Palette[(number + seat * 7 / 3) % 4]);
    }

    // Made before the constructor's body runs, so it is ready when the trays are added; all 224
    // coins share it.
    AssetRef<Mesh> _coin = CoinMesh();
};

void GatherBoard(benchmark::State& state) {
    Board board;
    auto& system = board.runtime.Get<RenderSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(system.Gather().instances.data());
}
BENCHMARK(GatherBoard)->Unit(benchmark::kMicrosecond);

void DrawBoard(benchmark::State& state) {
    Board board;
    auto& system = board.runtime.Get<RenderSystem>();
    auto& quality = board.runtime.Get<QualitySettings>();
    // The second argument is a percentage: 75 becomes a scale of 0.75. Both settings are made
    // before the drawing starts, so they hold for every frame drawn.
    quality.SetLevel(static_cast<int>(state.range(0)));
    quality.SetRenderScale(static_cast<float>(state.range(1)) / 100);

    Bench::DrawEachIteration(state, board.runtime);
    // Gathered once more after the timing, only to report the size of the scene at this scale.
    const Vector2Int scene = system.Gather().sceneSize;
    state.counters["scenePixels"] = static_cast<double>(scene.x) * scene.y;
}
// The processor time is that of the whole process, so drawing done on other threads is counted as
// well.
BENCHMARK(DrawBoard)
    ->ArgNames({"level", "scale"})
    ->Args({0, 75})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({2, 100})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
