// Draws frames with OpenGL ES 3.0.
//
// One context must be current from construction to destruction. Its framebuffer needs neither depth nor stencil, and
// must not be multisampled. Frames may be drawn as seldom as wanted: meshes and pixels are uploaded when a frame first
// shows them, and freed once nothing else holds them.
#pragma once

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/RenderFrame.h"

#include <filesystem>
#include <memory>

namespace Quorvane {

class GlRenderer {
public:
    /// Reads the shaders below the asset folder. Throws InvalidOperationError without a context, and DataError, here
    /// or at its first use, for a shader that is missing or does not compile.
    explicit GlRenderer(const std::filesystem::path& assetFolder);
    ~GlRenderer();

    /// Draws into the context's own framebuffer, and leaves that bound.
    void Draw(const RenderFrame& frame);
    /// Draws off screen at the frame's size, whatever the size of the window.
    Bitmap Capture(const RenderFrame& frame);

    /// Of the last frame drawn, over all its passes.
    RenderStatistics Statistics() const;

private:
    class Device;
    std::unique_ptr<Device> _device;
};

} // namespace Quorvane
