/*
 * Draws shadow casters in few calls by merging their meshes into one buffer, where each vertex
 * carries its caster's number within its chunk. Draw has Build remake the buffers only when
 * IsBuiltFor finds a change, and Append fills the chunks one caster at a time. Matrices are
 * gathered anew at each draw, so things can move without a rebuild.
 */
#include "Engine/Rendering/Gl/Private/DepthPass.h"

namespace Quorvane::Gl {

namespace {

// Compares ownership without locking. A weak pointer keeps its control block, so a new mesh at a
// freed mesh's address is not taken for the old one.
bool IsSameOwner(const std::weak_ptr<const MeshData>& kept, const std::shared_ptr<const MeshData>& mesh) {
    return !kept.owner_before(mesh) && !mesh.owner_before(kept);
}

} // namespace

DepthPass::DepthPass(Resources& resources) : _resources(resources) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, caster));
    // The vertex array remembers this binding along with the attributes, so Draw has to bind only
    // the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    _rows.reserve(CastersPerDraw);
}

void DepthPass::Draw(const RenderFrame& frame) {
    const Program& program = _resources.Use({.shader = Shader::Depth});
    program.Set("worldToClip", *frame.worldToShadow);
    const std::span<const RenderFrame::Batch> batches = frame.shadowCasters;
    // Bound before Build, because the index buffer's binding belongs to whichever vertex array is
    // current.
    glBindVertexArray(_array);
    if (!IsBuiltFor(batches))
        Build(batches);
    for (const Chunk& chunk : _chunks) {
        _rows.clear();
        // With a batch that starts at instance 10, its caster 2 reads instance 12. The start is
        // looked up each time, so it may change without a rebuild.
        for (std::size_t i = chunk.firstCaster; i < chunk.firstCaster + chunk.casterCount; ++i)
            _rows.push_back(frame.instances[batches[_casters[i].batch].firstInstance + _casters[i].instance].rows);
        program.Set("casterRows", _rows);
        SetEnabled(GL_CULL_FACE, !chunk.twoSided);
        // Mirroring reverses the winding, so the front face is switched with it.
        glFrontFace(chunk.mirrored ? GL_CCW : GL_CW);
        // The offset is in bytes: first index 300 lies at 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(chunk.firstIndex * sizeof(std::uint32_t)));
        _resources.CountDraw(chunk.indexCount / 3);
    }
}

// The order of the batches counts too, since casters refer to them by position.
bool DepthPass::IsBuiltFor(std::span<const RenderFrame::Batch> batches) const {
    if (batches.size() != _sources.size())
        return false;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawState& state = batches[i].state;
        const Source& source = _sources[i];
        if (!IsSameOwner(source.mesh, state.mesh) || source.instanceCount != batches[i].instanceCount ||
            source.twoSided != state.surface.twoSided || source.mirrored != state.mirrored)
            return false;
    }
    return true;
}

void DepthPass::Build(std::span<const RenderFrame::Batch> batches) {
    _sources.clear();
    for (const RenderFrame::Batch& batch : batches)
        _sources.push_back({batch.state.mesh, batch.instanceCount, batch.state.surface.twoSided, batch.state.mirrored});

    Geometry geometry;
    _casters.clear();
    _chunks.clear();
    // A draw culls one way, so the casters are grouped by how they are culled before they are chunked.
    for (const auto& [twoSided, mirrored] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}})
        for (std::uint32_t b = 0; b < batches.size(); ++b)
            if (batches[b].state.surface.twoSided == twoSided && batches[b].state.mirrored == mirrored)
                for (std::uint32_t instance = 0; instance < batches[b].instanceCount; ++instance)
                    Append(batches[b].state, {b, instance}, geometry);
    Upload<Vertex>(GL_ARRAY_BUFFER, _vertices, geometry.vertices, GL_STATIC_DRAW);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, geometry.indices, GL_STATIC_DRAW);
}

void DepthPass::Append(const DrawState& state, Caster caster, Geometry& geometry) {
    // A chunk ends when it is full or when the culling changes, as each is drawn with a single
    // call.
    const bool fits = !_chunks.empty() && _chunks.back().casterCount < CastersPerDraw &&
                      _chunks.back().twoSided == state.surface.twoSided && _chunks.back().mirrored == state.mirrored;
    if (!fits)
        _chunks.push_back({.firstIndex = geometry.indices.size(),
                           .firstCaster = _casters.size(),
                           .twoSided = state.surface.twoSided,
                           .mirrored = state.mirrored});
    // Taken after the push, which may move the chunks in memory.
    Chunk& chunk = _chunks.back();
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    // The count before it is raised is this caster's number, starting again at 0 in each chunk.
    for (const Vector3& position : state.mesh->positions)
        geometry.vertices.push_back({position, static_cast<float>(chunk.casterCount)});
    // Indices are shifted to the mesh's place in the shared buffer: after a mesh of 4 vertices, 0,
    // 1, 2 become 4, 5, 6.
    for (const std::uint32_t index : state.mesh->indices)
        geometry.indices.push_back(first + index);
    chunk.indexCount += state.mesh->indices.size();
    ++chunk.casterCount;
    _casters.push_back(caster);
}

} // namespace Quorvane::Gl
