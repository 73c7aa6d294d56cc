// Draws a frame's shadow casters into the shadow map in few draws, whatever their meshes.
//
// The positions of every caster are copied into one buffer, each vertex with the number of its caster, and the depth
// shader picks that caster's transform from an array of uniforms. So casters of many shapes cost one draw, or one for
// each `CastersPerDraw` of them. The buffer is built again only when the casters' meshes change, not when they move.
#pragma once

#include "Engine/Rendering/Gl/Private/Resources.h"

#include <memory>
#include <vector>

namespace Quorvane::Gl {

class DepthPass {
public:
    explicit DepthPass(Resources& resources);

    /// Draws the depths of the frame's casters, which must have a transform to the shadow map, into the bound
    /// framebuffer.
    void Draw(const RenderFrame& frame);

private:
    /// What one of the frame's caster batches was when the buffer was built.
    struct Source {
        std::weak_ptr<const MeshData> mesh;
        std::uint32_t instanceCount = 0;
        bool twoSided = false;
        bool mirrored = false;
    };

    /// An instance of a caster batch.
    struct Caster {
        std::uint32_t batch = 0;
        std::uint32_t instance = 0; ///< Counted from the batch's first.
    };

    /// Casters that share the culling and the winding, and come to at most `CastersPerDraw`: one draw.
    struct Chunk {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::size_t firstCaster = 0;
        std::size_t casterCount = 0;
        bool twoSided = false;
        bool mirrored = false;
    };

    struct Vertex {
        Vector3 position;
        float caster = 0; ///< Its number within the draw.
    };

    struct Geometry {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    bool IsBuiltFor(std::span<const RenderFrame::Batch> batches) const;
    /// Into the buffers of the vertex array, which must be bound.
    void Build(std::span<const RenderFrame::Batch> batches);
    /// Adds the caster to the last chunk, or to a new one where it does not fit.
    void Append(const DrawState& state, Caster caster, Geometry& geometry);

    Resources& _resources;
    VertexArrayName _array;
    BufferName _vertices;
    BufferName _indices;
    std::vector<Source> _sources;
    std::vector<Caster> _casters; ///< In the order of the buffer.
    std::vector<Chunk> _chunks;
    std::vector<glm::mat3x4> _rows; ///< Of one chunk's casters, kept so that a frame allocates nothing.
};

} // namespace Quorvane::Gl
