/*
 * Leads a frame through the scene pass and then the overlay pass, which share one set of resources
 * in Device. Draw aims at framebuffer 0, the context's own, while Capture aims at a temporary
 * target and reads it back. Variants listed for warm-up are first drawn in small made-up frames
 * that take the same path as real ones.
 */
#include "Engine/Rendering/Gl/GlRenderer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Gl/Private/OverlayPass.h"
#include "Engine/Rendering/Gl/Private/ScenePass.h"
#include "Engine/Rendering/MeshBuilder.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace Quorvane {

namespace {

/// The graphics driver keeps a few tables in its globals. Were it unloaded with the context, the leak check would find
/// them orphaned, so it is kept loaded instead and nothing has to be suppressed.
void KeepDriverLoaded() {
    // The names are gathered first, so that no library is opened while the loader is still walking
    // its list.
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    // RTLD_NOLOAD brings in nothing new: the call just marks libraries that are already loaded as
    // never to be unloaded.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A frame of one pixel that uses the variant in the way that it usually is used.
RenderFrame Rehearsal(const ShaderVariant& variant, const QualityLevel& quality, DrawList& overlay) {
    const auto texture = variant.textured ? std::make_shared<Bitmap>(Vector2Int(1)) : nullptr;
    // The frame only points to the overlay, so the caller's list must outlive it.
    RenderFrame frame{.quality = quality, .overlay = &overlay};
    if (variant.shader == Shader::Overlay) {
        const DrawList::Vertex corners[] = {{}, {.position = {1, 0}}, {.position = {1, 1}}, {.position = {0, 1}}};
        if (variant.roundedRect)
            overlay.AddRoundedRect(corners, {1, 1}, 0, {});
        else if (variant.distanceField)
            overlay.AddDistanceFieldQuad(std::make_shared<Bitmap>(Vector2Int(1), PixelFormat::Alpha), corners, {});
        else
            overlay.AddQuad(texture, corners);
        return frame;
    }

    // Every batch below uses this state with instance 0. A clipped variant names clip box 0, the
    // identity added below.
    const DrawState state{.mesh = std::make_shared<MeshData>(MeshBuilder().AddQuad({2, 2}).Data()),
                          .surface = {.lit = variant.lit, .texture = texture},
                          .receivesShadows = variant.shadows,
                          .clipBox = variant.clipped ? 0 : -1};
    frame.view = RenderFrame::View{};
    frame.clipBoxes.emplace_back(1);
    frame.instances.push_back({glm::mat3x4(1), Colors::White});
    if (variant.shadows || variant.shader == Shader::Depth) {
        // At least 1, so that shadow variants can be rehearsed even at a quality without shadows.
        frame.quality.shadowMapSize = std::max(quality.shadowMapSize, 1);
        frame.worldToShadow.emplace(1);
        frame.shadowCasters.push_back({state, 0, 1});
    }
    if (variant.shader == Shader::Outline)
        frame.outlines.push_back({state, 0, 1});
    else if (variant.shader == Shader::Surface)
        (variant.lit ? frame.opaque : frame.transparent).push_back({state, 0, 1});
    return frame;
}

} // namespace

class GlRenderer::Device {
public:
    explicit Device(const std::filesystem::path& shaderFolder) : _resources(shaderFolder) {}

    void Draw(const RenderFrame& frame, GLuint framebuffer) {
        // Drivers put off most of the compiling until a shader first draws.
        for (const ShaderVariant& variant : frame.warmUp) {
            _resources.Use(variant);
            DrawList overlay;
            // Rehearsal lists no variants for warm-up, so this recursion is one level deep. It
            // also begins a frame of its own, and therefore has to finish before the real one
            // begins.
            Draw(Rehearsal(variant, frame.quality, overlay), framebuffer);
        }

        _resources.BeginFrame();
        // The scissor also limits glClear, so one left on would keep part of the framebuffer from
        // being cleared.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        if (frame.view) {
            _scene.Draw(frame, framebuffer);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // The overlay pass is given no framebuffer: it relies on the one that the branch above
        // leaves bound.
        if (frame.overlay)
            _overlay.Draw(*frame.overlay, frame.screenSize);
    }

    RenderStatistics Statistics() const { return _resources.Statistics(); }

private:
    // Declared before the passes, which refer to it, so it is built first and destroyed last.
    Gl::Resources _resources;
    Gl::ScenePass _scene{_resources};
    Gl::OverlayPass _overlay{_resources};
};

GlRenderer::GlRenderer(const std::filesystem::path& assetFolder) {
    // Stays 0 if the query writes nothing, and so fails the check below.
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3)
        throw InvalidOperationError("Rendering needs a current OpenGL ES 3.0 context.");
    // Comes after the check because the driver's libraries are loaded once a context is current.
    KeepDriverLoaded();
    _device = std::make_unique<Device>(assetFolder / "rendering" / "shaders");
}

// Defined here, where Device is complete, as the unique_ptr needs that to delete it.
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
    // Rows of four-byte pixels fit the default alignment of 4 without padding: 3 pixels take 12
    // bytes.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // OpenGL keeps an error until it is asked for, so this can also report one raised while
    // drawing.
    if (const GLenum error = glGetError())
        throw Error(fmt::format("The picture could not be drawn: OpenGL error {:#x}.", error));
    picture.Write({0, 0}, size, bytes);
    return picture;
}

RenderStatistics GlRenderer::Statistics() const {
    return _device->Statistics();
}

} // namespace Quorvane
