// Draws the 3D part of a frame: the shadow map, opaque meshes, the backdrop, outlines, and what is transparent.
#pragma once

#include "Engine/Rendering/Gl/Private/DepthPass.h"

#include <optional>

namespace Quorvane::Gl {

class ScenePass {
public:
    explicit ScenePass(Resources& resources) : _resources(resources), _depth(resources) {}

    /// The frame must have a view. Stretches the picture over `framebuffer`, and leaves that bound.
    void Draw(const RenderFrame& frame, GLuint framebuffer);

private:
    void DrawShadowMap(const RenderFrame& frame);
    void DrawSurfaces(const RenderFrame& frame, std::span<const RenderFrame::Batch> batches);
    void DrawBackdrop(const Backdrop& backdrop);
    void DrawOutlines(const RenderFrame& frame);
    void DrawInstances(const RenderFrame::Batch& batch);
    void Present(const RenderFrame& frame, GLuint framebuffer);

    Resources& _resources;
    DepthPass _depth;
    BufferName _instances;
    VertexArrayName _noVertices;
    std::optional<ShadowMap> _shadowMap;
    std::optional<Target> _scene;
    std::optional<Target> _resolved;
};

} // namespace Quorvane::Gl
