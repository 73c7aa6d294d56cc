/*
 * Draws a frame's scene into a target of its own and copies that to the given framebuffer. `Draw`
 * uploads the frame's instances first, then goes through the shadow map, the opaque surfaces, the
 * backdrop, the transparent surfaces and the outlines, and `Present` resolves and scales the
 * result. Surfaces and outlines both end in `DrawInstances`, which reads the uploaded instances.
 * The steps share GL state, such as the depth mask, blending and the stencil, so their order
 * matters.
 */
#include "Engine/Rendering/Gl/Private/ScenePass.h"

#include <utility>

namespace Quorvane::Gl {

namespace {

/// Every ES 3.0 device offers this many.
constexpr int AntiAliasingSamples = 4;
constexpr GLuint FirstInstanceAttribute = 4;

// Keeps the target from frame to frame while its format fits. A new one destroys the old, which
// ends earlier references to it, and its constructor changes the bound framebuffer.
template <class T, class Format>
const T& Provide(std::optional<T>& kept, const Format& format) {
    if (!kept || !kept->Has(format))
        kept.emplace(format);
    return *kept;
}

void Blit(GLuint from, Vector2Int fromSize, GLuint to, Vector2Int toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

// Shadows are switched on only for lit surfaces in a frame with a shadow map, so `receivesShadows`
// asks for no further program where it could change nothing.
ShaderVariant VariantFor(const RenderFrame& frame, const DrawState& state) {
    return {.shader = Shader::Surface,
            .textured = state.surface.texture != nullptr,
            .lit = state.surface.lit,
            .shadows = state.surface.lit && state.receivesShadows && frame.worldToShadow,
            .clipped = state.clipBox >= 0};
}

void SetFrameUniforms(const Program& program, const RenderFrame& frame) {
    const Lighting& lighting = frame.lighting;
    program.Set("worldToClip", frame.view->worldToClip);
    program.Set("toCamera", -frame.view->forward);
    program.Set("toLight", -lighting.direction);
    program.Set("halfway", NormalizedOrZero(-lighting.direction - frame.view->forward));
    program.Set("lightColor", lighting.color);
    // The middle plus the slope is the sky, and the middle less the slope is the ground: 0.8 and
    // 0.2 give 0.5 and 0.3.
    program.Set("ambientMiddle", (lighting.sky + lighting.ground) * 0.5f);
    program.Set("ambientSlope", (lighting.sky - lighting.ground) * 0.5f);
    if (const auto& matrix = frame.worldToShadow) {
        const float texel = 1.0f / static_cast<float>(frame.quality.shadowMapSize);
        // The first row's length is how far one world unit goes in clip space, which is 2 wide:
        // 0.1 gives a map 20 units wide, and at 2000 texels a lift of 0.02.
        const float worldWidth = 2 / glm::length(Vector3(glm::transpose(*matrix)[0]));
        program.Set("worldToShadow", *matrix);
        program.Set("shadowTexel", texel);
        program.Set("shadowLift", 2 * texel * worldWidth);
        program.Set("shadowStrength", lighting.shadowStrength);
    }
}

} // namespace

void ScenePass::Draw(const RenderFrame& frame, GLuint framebuffer) {
    Upload<RenderFrame::Instance>(GL_ARRAY_BUFFER, _instances, frame.instances, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing the depth obeys the mask, which the frame before left off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (frame.worldToShadow)
        DrawShadowMap(frame);

    const Target::Format format{frame.sceneSize, frame.quality.antiAliasing ? AntiAliasingSamples : 0, true};
    glBindFramebuffer(GL_FRAMEBUFFER, Provide(_scene, format).Framebuffer());
    glViewport(0, 0, frame.sceneSize.x, frame.sceneSize.y);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawSurfaces(frame, frame.opaque);

    // From here on surfaces are tested against the opaque depths but leave none, so transparent
    // ones do not hide each other.
    glDepthMask(GL_FALSE);
    DrawBackdrop(frame.view->backdrop);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawSurfaces(frame, frame.transparent);
    if (!frame.outlines.empty())
        DrawOutlines(frame);
    Present(frame, framebuffer);
}

void ScenePass::DrawShadowMap(const RenderFrame& frame) {
    const int size = frame.quality.shadowMapSize;
    // Comes before `Provide`, as a new map binds its texture to the active unit. The texture stays
    // on this unit for the surfaces drawn later.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    const ShadowMap& map = Provide(_shadowMap, size);
    glBindTexture(GL_TEXTURE_2D, map.Texture());
    glBindFramebuffer(GL_FRAMEBUFFER, map.Framebuffer());
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);

    _depth.Draw(frame);
}

void ScenePass::DrawSurfaces(const RenderFrame& frame, std::span<const RenderFrame::Batch> batches) {
    const Program* previous = nullptr;
    for (const RenderFrame::Batch& batch : batches) {
        const Surface& surface = batch.state.surface;
        const ShaderVariant variant = VariantFor(frame, batch.state);
        const Program& program = _resources.Use(variant);
        // Uniforms stay with their program, so the frame's are set only when the program differs
        // from the last batch's.
        if (std::exchange(previous, &program) != &program)
            SetFrameUniforms(program, frame);

        program.Set("finish", Vector3(surface.gloss, std::max(surface.sharpness, 1.0f), surface.rim));
        // Opaque gives (1, 1), additive (0, 0) and any other mode (0, 1).
        program.Set("blending", Vector2(surface.blend == BlendMode::Opaque, surface.blend != BlendMode::Additive));
        if (variant.clipped)
            program.Set("worldToClipBox", frame.clipBoxes.at(batch.state.clipBox));
        if (variant.textured)
            _resources.Bind(surface.texture, Wrap::Repeat);
        // The back faces that a cut lays open make the mesh look solid.
        SetEnabled(GL_CULL_FACE, !surface.twoSided && !(variant.clipped && surface.blend == BlendMode::Opaque));
        DrawInstances(batch);
    }
}

void ScenePass::DrawBackdrop(const Backdrop& backdrop) {
    const Program& program = _resources.Use({.shader = Shader::Backdrop});
    program.Set("top", backdrop.top);
    program.Set("bottom", backdrop.bottom);
    program.Set("vignette", backdrop.vignette);
    glDisable(GL_CULL_FACE);
    // This array has no attributes, so the draw reads no buffer and passes on only the vertex
    // numbers.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _resources.CountDraw(1);
}

void ScenePass::DrawOutlines(const RenderFrame& frame) {
    const RenderFrame::View& view = *frame.view;
    const Program& program = _resources.Use({.shader = Shader::Outline});
    program.Set("worldToClip", view.worldToClip);
    // A last component of 0 marks a direction, the same for all points, and 1 a position.
    program.Set("camera", view.orthographic ? Vector4(-view.forward, 0) : Vector4(view.position, 1));
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // Passes only pixels not yet marked, and marks them with 1 as they are drawn; those that fail
    // the depth test stay unmarked. It relies on the stencil that `Draw` cleared.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // First the meshes mark what they cover; then swollen copies colour each pixel around that, once.
    for (const bool isSwollen : {false, true}) {
        // The marks ignore depth, so a hidden part is not coloured over. The swollen pass comes
        // last and so leaves the colour mask and the depth test on.
        glColorMask(isSwollen, isSwollen, isSwollen, isSwollen);
        SetEnabled(GL_DEPTH_TEST, isSwollen);
        for (const RenderFrame::Batch& batch : frame.outlines) {
            program.Set("width", isSwollen ? batch.state.outlineWidth : 0);
            DrawInstances(batch);
        }
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawInstances(const RenderFrame::Batch& batch) {
    using Instance = RenderFrame::Instance;
    _resources.Bind(batch.state.mesh);

    // ES 3.0 cannot start a draw at a later instance, so the attributes start there.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Each attribute takes one `Vector4` of the instance and moves on once per instance. They
    // belong to the mesh's vertex array and are set anew at each draw, since the first instance
    // may differ.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vector4); ++i) {
        SetAttribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance),
                     batch.firstInstance * sizeof(Instance) + i * sizeof(Vector4));
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }

    const std::size_t indexCount = batch.state.mesh->indices.size();
    // Mirroring turns the winding round, and culling must follow.
    glFrontFace(batch.state.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
    _resources.CountDraw(indexCount / 3 * batch.instanceCount);
}

void ScenePass::Present(const RenderFrame& frame, GLuint framebuffer) {
    GLuint source = _scene->Framebuffer();
    if (frame.quality.antiAliasing) {
        // Samples can be resolved only into a picture of the same size and format.
        const GLuint resolved = Provide(_resolved, Target::Format{frame.sceneSize}).Framebuffer();
        Blit(std::exchange(source, resolved), frame.sceneSize, resolved, frame.sceneSize);
    }
    Blit(source, frame.sceneSize, framebuffer, frame.screenSize);
    // `Blit` leaves its framebuffers bound apart for reading and drawing; this binds the caller's
    // for both.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

} // namespace Quorvane::Gl
