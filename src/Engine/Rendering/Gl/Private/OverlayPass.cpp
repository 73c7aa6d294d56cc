/*
 * Streams a draw list's vertices and indices to the device whole, then draws its batches in the
 * list's order, later ones over earlier ones. The vertex layout is recorded once in the
 * constructor, and each `Draw` only replaces the buffers' content. `Draw` sets the viewport,
 * blending, depth test and culling itself, but the target framebuffer must already be bound.
 */
#include "Engine/Rendering/Gl/Private/OverlayPass.h"

namespace Quorvane::Gl {

namespace {

void SetScissor(const std::optional<Rect>& scissor, Vector2Int screenSize) {
    SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    // Rounding the corners, not the size, lets rectangles that share an edge meet without a gap or
    // an overlap.
    const auto toPixel = [&](Vector2 point) {
        const Vector2Int rounded{SaturatingCast<int>(point.x + 0.5), SaturatingCast<int>(point.y + 0.5)};
        return glm::clamp(rounded, Vector2Int(0), screenSize);
    };
    const Vector2Int low = toPixel(scissor->Min());
    // A negative size would be a GL error, so a rectangle turned inside out becomes empty and cuts
    // everything away.
    const Vector2Int size = glm::max(toPixel(scissor->Max()) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

} // namespace

OverlayPass::OverlayPass(Resources& resources) : _resources(resources) {
    using Packed = DrawList::PackedVertex;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Packed), offsetof(Packed, vertex.position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Packed), offsetof(Packed, vertex.uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, vertex.color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, edge.outlineColor));
    // Reads the width and the two floats that lie after it, so the order of the fields matters
    // here.
    SetAttribute(4, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, edge.outlineWidth));
    SetAttribute(5, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, box));
}

void OverlayPass::Draw(const DrawList& list, Vector2Int screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_array);
    Upload(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    // The vertex array records the index buffer, so it must be bound by now.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.Batches()) {
        const Program& program = _resources.Use({.shader = Shader::Overlay,
                                                 .textured = batch.pixels != nullptr,
                                                 .distanceField = batch.kind == DrawList::Kind::DistanceField,
                                                 .roundedRect = batch.kind == DrawList::Kind::RoundedRect});
        program.Set("screenSize", Vector2(screenSize));
        if (batch.pixels)
            _resources.Bind(batch.pixels, Wrap::Clamp);
        SetScissor(batch.scissor, screenSize);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        _resources.CountDraw(batch.indexCount / 3);
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Quorvane::Gl
