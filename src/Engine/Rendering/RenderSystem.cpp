/*
 * Registers the loaders and types of rendering with a runtime, and turns the enabled components
 * into one RenderFrame. Gather fills in the frame's plain values first, then looks for the main
 * camera and, if there is one, submits clip volumes, outlines and renderers between the builder's
 * Begin and Finish. The lists keep the order of enabling, and that order decides which light and
 * which camera win. Frame, builder and overlay are members that the next call uses again.
 */
#include "Engine/Rendering/RenderSystem.h"

#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/ClipVolume.h"
#include "Engine/Rendering/DirectionalLight.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/ShaderVariantCollection.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/TypeRegistry.h"

#include <utility>

namespace Quorvane {

void AddRendering(Runtime& runtime) {
    AssetLibrary& assets = runtime.Assets();
    assets.AddLoader<Texture>("*.png", [&assets](const std::string& path) {
        return std::make_shared<Texture>(Bitmap::DecodePng(ReadFile(assets.FileOf(path))));
    });
    // The same path can be loaded as either type. The sprite gets its texture through the library
    // instead of decoding the file itself.
    assets.AddLoader<Sprite>("*.png", [&assets](const std::string& path) {
        return std::make_shared<Sprite>(Sprite::Settings{.texture = assets.Load<Texture>(path)});
    });
    runtime.Types().Add<Material, Mesh, NoiseProfile, ShaderVariantCollection, Sprite>();
    runtime.Types().Add<Camera, CameraBrain, NoiseChannel, VirtualCamera>();
    runtime.Types().Add<ClipVolume, DirectionalLight, MeshFilter, MeshRenderer, Outline, SpriteRenderer>();
    // Must come before RenderSystem, whose constructor looks up QualitySettings. It looks up
    // Screen as well, so that has to be in the runtime before this function is called.
    runtime.Add<QualitySettings>(assets);
    runtime.Add<RenderSystem>(runtime);
}

// _clearing is the last member and so is destroyed first, while the overlay that its listener
// empties still exists.
RenderSystem::RenderSystem(Runtime& runtime)
    : _screen(runtime.Get<Screen>()),
      _quality(runtime.Get<QualitySettings>()),
      _clearing(runtime.OnPhase(Phase::Update, [this] { _overlay.Clear(); })) {}

RenderSystem& RenderSystem::Current() {
    return Runtime::Current().Get<RenderSystem>();
}

const RenderFrame& RenderSystem::Gather() {
    _frame.screenSize = ScreenSize();
    // Adding 0.5 before the cut to integers rounds to the nearest pixel: a 5 x 3 screen at scale
    // 0.5 gives 3 x 2. The lower limit of 1 keeps a tiny or zero screen from giving an empty scene
    // size.
    _frame.sceneSize = glm::max(Vector2Int(Vector2(ScreenSize()) * _quality.RenderScale() + 0.5f), 1);
    _frame.quality = _quality.Current();
    _frame.overlay = &_overlay;
    // Takes the waiting variants and leaves the list empty, so each request goes with one frame
    // only.
    _frame.warmUp = std::exchange(_warmUp, {});
    _frame.lighting = {};
    // Each light overwrites the one before, so the light enabled last wins. With none, the default
    // set above stays.
    ForEach<DirectionalLight>([&](const DirectionalLight& light) { _frame.lighting = light.GetLighting(); });

    const Camera* camera = MainCamera();
    // Without a camera the view is empty and nothing is submitted, but the builder still begins
    // and finishes the frame.
    _frame.view = camera ? std::optional(camera->GetView()) : std::nullopt;
    _builder.Begin(_frame);
    if (camera)
        SubmitRenderers(*camera);
    _builder.Finish();
    return _frame;
}

Vector2Int RenderSystem::ScreenSize() const {
    return _screen.Size();
}

Rect RenderSystem::ContentArea() const {
    return _screen.ContentArea();
}

Camera* RenderSystem::MainCamera() {
    Camera* main = nullptr;
    ForEach<Camera>([&](Camera& camera) {
        // No early exit: of several candidates the one enabled last is taken.
        if (camera.MayBeMain())
            main = &camera;
    });
    return main;
}

VirtualCamera* RenderSystem::LiveVirtualCamera() {
    VirtualCamera* live = nullptr;
    ForEach<VirtualCamera>([&](VirtualCamera& camera) {
        // With >= a tie goes to the camera enabled later: of priorities 5, 10 and 10, the third is
        // live.
        if (!live || camera.Priority() >= live->Priority())
            live = &camera;
    });
    return live;
}

void RenderSystem::SubmitRenderers(const Camera& camera) {
    ForEach<ClipVolume>(
        [&](const ClipVolume& volume) { _builder.AddClipBox(volume.CubeToWorld(), volume.ClippedLayers().bits); });
    // Has to run before the renderers are visited, because the loop below uses up the marks made
    // here.
    ForEach<Outline>([](const Outline& outline) { MarkOutlined(outline.Owner(), outline); });
    ForEach<Renderer>([&](Renderer& renderer) {
        DrawItem item{.layers = renderer.Owner().LayersUpward().bits};
        // Takes the mark and clears it before the layer test, so a renderer that the camera does
        // not show gives up its pointer too.
        if (const Outline* outline = std::exchange(renderer._outline, nullptr)) {
            item.outlineWidth = outline->Width();
            item.outlineColor = outline->GetColor();
        }
        if (camera.VisibleLayers().Contains(renderer.Owner().GetLayer()))
            renderer.Submit(_builder, std::move(item));
    });
}

// Marks the mesh renderer of this object and goes on down the tree. It stops at a child with a
// running outline of its own, since SubmitRenderers starts a separate walk there; a disabled
// outline does not stop it.
void RenderSystem::MarkOutlined(const SceneObject& object, const Outline& outline) {
    if (Renderer* renderer = object.Find<MeshRenderer>(); renderer && renderer->IsActiveAndEnabled())
        renderer->_outline = &outline;
    for (const auto& child : object.Children())
        if (const auto* nearer = child->Find<Outline>(); !nearer || !nearer->IsActiveAndEnabled())
            MarkOutlined(*child, outline);
}

} // namespace Quorvane
