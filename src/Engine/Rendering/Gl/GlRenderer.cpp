#include "Engine/Rendering/Gl/GlRenderer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Gl/Private/OverlayPass.h"
#include "Engine/Rendering/Gl/Private/ScenePass.h"

#include <fmt/format.h>

namespace Quorvane {

class GlRenderer::Device {
public:
    explicit Device(const std::filesystem::path& shaderFolder) : _resources(shaderFolder) {}

    void Draw(const RenderFrame& frame, GLuint framebuffer) {
        _resources.BeginFrame();
        for (const ShaderVariant& variant : frame.warmUp)
            _resources.Use(variant);

        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        if (frame.view) {
            _scene.Draw(frame, framebuffer);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (frame.overlay)
            _overlay.Draw(*frame.overlay, frame.screenSize);
    }

    RenderStatistics Statistics() const { return _resources.Statistics(); }

private:
    Gl::Resources _resources;
    Gl::ScenePass _scene{_resources};
    Gl::OverlayPass _overlay{_resources};
};

GlRenderer::GlRenderer(const std::filesystem::path& assetFolder) {
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3)
        throw InvalidOperationError("Rendering needs a current OpenGL ES 3.0 context.");
    _device = std::make_unique<Device>(assetFolder / "rendering" / "shaders");
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const RenderFrame& frame) {
    _device->Draw(frame, 0);
}

Bitmap GlRenderer::Capture(const RenderFrame& frame) {
    const Vector2Int size = frame.screenSize;
    Bitmap picture(size);
    const Gl::Target target({.size = size});
    _device->Draw(frame, target.Framebuffer());

    std::vector<std::uint8_t> bytes(picture.Bytes().size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    if (const GLenum error = glGetError())
        throw Error(fmt::format("The picture could not be drawn: OpenGL error {:#x}.", error));
    picture.Write({0, 0}, size, bytes);
    return picture;
}

RenderStatistics GlRenderer::Statistics() const {
    return _device->Statistics();
}

} // namespace Quorvane
