// Flat shapes that are drawn over the 3D scene, in the order in which they were added.
//
// Positions are screen pixels from the bottom left corner, at the screen's full resolution whatever the render
// scale. Neighbouring shapes of one kind, texture and scissor rectangle cost one draw together. Either winding shows.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quorvane {

class DrawList {
public:
    /// What Texture::Pixels gives. An empty one is plain white.
    using Pixels = std::shared_ptr<const Bitmap>;

    struct Vertex {
        Vector2 position{0};
        Vector2 uv{0};
        Color32 color;
    };

    /// The corners in order round the edge.
    using Quad = std::span<const Vertex, 4>;

    /// How the edge of a shape given by distances is drawn. It is always smoothed over one pixel.
    struct Edge {
        Color32 outlineColor{0, 0, 0, 255}; ///< Its alpha is multiplied by the vertex's.
        float outlineWidth = 0;             ///< Outwards from the edge.
        float softness = 0;                 ///< The width of a further blur, for shadows and glows.
        float dilation = 0;                 ///< Moves the edge outwards, for bold text.
    };

    enum class Kind { Picture, DistanceField, RoundedRect };

    struct PackedVertex {
        Vertex vertex;
        Edge edge;
        Vector3 box{0}; ///< Of a rounded rectangle: half its size, and its corner radius.
    };

    struct Batch {
        Kind kind = Kind::Picture;
        Pixels pixels;
        std::optional<Rect> scissor;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Empties the list and lifts the scissor, but keeps the memory.
    void Clear();

    /// What is added from now on shows only inside the rectangle.
    void SetScissor(std::optional<Rect> scissor) { _scissor = scissor; }
    std::optional<Rect> Scissor() const { return _scissor; }

    void AddQuad(const Pixels& pixels, Quad corners);
    /// The alpha of `field` is a distance: 0.5 on the edge and more inside. The edge's widths are in those units.
    void AddDistanceFieldQuad(const Pixels& field, Quad corners, const Edge& edge);
    /// Each corner's uv is its place relative to the centre of the rectangle, in the units of `size`, `radius` and
    /// the edge's widths. The quad should reach far enough beyond the rectangle to hold outline and blur.
    void AddRoundedRect(Quad corners, Vector2 size, float radius, const Edge& edge);

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void Add(Kind kind, const Pixels& pixels, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
             const Edge& edge, Vector3 box);

    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Rect> _scissor;
};

} // namespace Quorvane
