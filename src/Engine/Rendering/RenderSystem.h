// The scene side of rendering: knows the enabled cameras, lights and renderers, and gathers them into a frame.
//
// It needs no graphics device, and does no work unless asked. Whoever owns a device draws with
// `device.Draw(renderSystem.Gather())`, in the draw phase or between frames.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/FrameBuilder.h"
#include "Engine/Rendering/RenderLink.h"

#include <tuple>

namespace Quorvane {

class Camera;
class ClipVolume;
class DirectionalLight;
class Outline;
class QualitySettings;
class Renderer;
class Runtime;
class SceneObject;
class Screen;
class VirtualCamera;

/// Adds the RenderSystem and QualitySettings, and lets data name the components and assets of rendering.
void AddRendering(Runtime& runtime);

class RenderSystem {
public:
    explicit RenderSystem(Runtime& runtime);

    /// The running engine's.
    static RenderSystem& Current();

    /// Emptied in every frame's update, to be filled in the layout phase.
    DrawList& Overlay() { return _overlay; }
    /// The scene as it is now. Valid until the next call.
    const RenderFrame& Gather();
    /// Goes with the next frame that is gathered.
    void WarmUp(const ShaderVariant& variant) { _warmUp.push_back(variant); }

    Vector2Int ScreenSize() const;
    /// The screen less its bottom inset.
    Rect ContentArea() const;
    /// Both are null when there is none.
    Camera* MainCamera();
    VirtualCamera* LiveVirtualCamera();

    /// For components that are being enabled. They leave by unlinking.
    template <class T>
    void Enlist(RenderLink<T>& link) {
        std::get<List<T>>(_lists).PushBack(link);
    }

private:
    template <class T>
    using List = IntrusiveList<RenderLink<T>>;

    /// In the order in which they were enabled.
    template <class T, class Visitor>
    void ForEach(Visitor visit) {
        std::get<List<T>>(_lists).ForEach([&](RenderLink<T>& link) { visit(link.component); });
    }

    void SubmitRenderers(const Camera& camera);
    static void MarkOutlined(const SceneObject& object, const Outline& outline);

    const Screen& _screen;
    const QualitySettings& _quality;
    std::tuple<List<Camera>, List<ClipVolume>, List<DirectionalLight>, List<Outline>, List<Renderer>,
               List<VirtualCamera>>
        _lists;
    DrawList _overlay;
    std::vector<ShaderVariant> _warmUp;
    RenderFrame _frame;
    FrameBuilder _builder;
    Subscription _clearing;
};

} // namespace Quorvane
