/*
 * Gathers quads into one vertex and one index list, split into batches. The public methods that
 * add shapes differ in the kind, edge and box they pass to Add, which does all the storing.
 */
#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <array>

namespace Quorvane {

namespace {
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _scissor.reset();
}

void DrawList::AddQuad(const Pixels& pixels, Quad corners) {
    Add(Kind::Picture, pixels, corners, QuadIndices, {}, Vector3(0));
}

void DrawList::AddDistanceFieldQuad(const Pixels& field, Quad corners, const Edge& edge) {
    Add(Kind::DistanceField, field, corners, QuadIndices, edge, Vector3(0));
}

void DrawList::AddRoundedRect(Quad corners, Vector2 size, float radius, const Edge& edge) {
    // A mirrored size counts as its absolute value. A 10 by 4 rectangle has halves 5 and 2, so a
    // radius of 3 is cut to 2.
    const Vector2 half = glm::abs(size) * 0.5f;
    Add(Kind::RoundedRect, nullptr, corners, QuadIndices, edge,
        {half, std::clamp(radius, 0.0f, std::min(half.x, half.y))});
}

void DrawList::Add(Kind kind, const Pixels& pixels, std::span<const Vertex> vertices,
                   std::span<const std::uint32_t> indices, const Edge& edge, Vector3 box) {
    // Comparing with the last batch alone keeps the order of drawing.
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->kind != kind || last->pixels != pixels || last->scissor != _scissor)
        _batches.push_back({kind, pixels, _scissor, static_cast<std::uint32_t>(_indices.size()), 0});
    _batches.back().indexCount += indices.size();

    // Taken before the vertices are appended: a second quad has base 4 and indices 4, 5, 6, 4, 6,
    // 7.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : indices)
        _indices.push_back(base + index);
    for (const Vertex& vertex : vertices)
        _vertices.push_back({vertex, edge, box});
}

} // namespace Quorvane
