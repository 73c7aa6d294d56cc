/*
 * Turns an outline's edges into a grid of bytes that hold each texel's signed distance from the
 * edge of the ink. Of scales the edges and moves them into the grid's own coordinates, in which
 * the helpers work. SquaredDistances then tells how far each texel's centre is from the nearest
 * edge, and FindWindingSteps gives the sign, row by row. Inside means a winding number other than
 * 0.
 */
#include "Engine/Fonts/DistanceField.h"

#include <algorithm>

namespace Quorvane {
namespace {

struct Crossing {
    float x;
    int winding;
};

std::optional<Crossing> Cross(const OutlineEdge& edge, float y) {
    // Counts one end of the edge but not the other, so a corner shared by two rising edges is
    // crossed once: of 0 to 1 and 1 to 2, only the second crosses y = 1. Level edges never cross,
    // which also keeps the division below from dividing by 0.
    if ((edge.from.y <= y) == (edge.to.y <= y))
        return std::nullopt;
    const float t = (y - edge.from.y) / (edge.to.y - edge.from.y);
    return Crossing{Lerp(edge.from.x, edge.to.x, t), edge.to.y > edge.from.y ? 1 : -1};
}

bool IsInside(std::span<const OutlineEdge> edges, Vector2 point) {
    int winding = 0;
    for (const OutlineEdge& edge : edges) {
        if (const auto crossing = Cross(edge, point.y); crossing && crossing->x < point.x)
            winding += crossing->winding;
    }
    return winding != 0;
}

/// Where loops overlap, as an accent's and its letter's may, some edges have ink on both sides.
bool IsBuried(std::span<const OutlineEdge> edges, const OutlineEdge& edge) {
    const Vector2 middle = (edge.from + edge.to) * 0.5f;
    const Vector2 along = NormalizedOrZero(edge.to - edge.from);
    const Vector2 aside = Vector2(-along.y, along.x) * 0.05f;
    return IsInside(edges, middle + aside) && IsInside(edges, middle - aside);
}

/// Each edge visits only the texels within its reach, which is what makes this quick.
std::vector<float> SquaredDistances(std::span<const OutlineEdge> edges, Vector2Int size, float reach) {
    std::vector<float> squares(size.x * size.y, reach * reach);
    for (const OutlineEdge& edge : edges) {
        // A buried edge is no border of the ink, and measuring from it would draw a false seam
        // through the overlap.
        if (IsBuried(edges, edge))
            continue;
        const Vector2Int low = glm::max(Vector2Int(glm::min(edge.from, edge.to) - reach), 0);
        const Vector2Int high = glm::min(Vector2Int(glm::max(edge.from, edge.to) + reach), size - 1);
        const float alongX = edge.to.x - edge.from.x;
        const float alongY = edge.to.y - edge.from.y;
        // The lower limit keeps an edge of no length from dividing by 0.
        const float inverseSquare = 1 / std::max(alongX * alongX + alongY * alongY, 1e-12f);
        for (int y = low.y; y <= high.y; ++y) {
            float* row = &squares[y * size.x];
            const float toY = y + 0.5f - edge.from.y;
            for (int x = low.x; x <= high.x; ++x) {
                const float toX = x + 0.5f - edge.from.x;
                const float t = Clamp01((toX * alongX + toY * alongY) * inverseSquare);
                const float offX = toX - alongX * t;
                const float offY = toY - alongY * t;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }
    return squares;
}

/// How much the winding number changes on entering each texel of a row from the left.
void FindWindingSteps(std::span<const OutlineEdge> edges, int row, std::span<int> steps) {
    std::ranges::fill(steps, 0);
    for (const OutlineEdge& edge : edges) {
        // Texel 3 has its centre at 3.5. A crossing at 3.2 gives index 3, and one at 3.7 gives 4,
        // the first texel whose centre lies past it.
        if (const auto crossing = Cross(edge, row + 0.5f))
            steps[static_cast<std::size_t>(crossing->x + 0.5f)] += crossing->winding;
    }
}

} // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline, float scale, int reach) {
    if (outline.empty())
        return {};
    Vector2 low(Infinity);
    Vector2 high(-Infinity);
    // The starts are enough, as in closed loops each edge's end is another's start.
    for (const OutlineEdge& edge : outline) {
        low = glm::min(low, edge.from * scale);
        high = glm::max(high, edge.from * scale);
    }
    DistanceField field;
    field.origin = Vector2Int(glm::floor(low)) - reach;
    field.size = Vector2Int(glm::ceil(high)) + reach - field.origin;

    std::vector<OutlineEdge> edges;
    edges.reserve(outline.size());
    for (const OutlineEdge& edge : outline)
        edges.push_back({edge.from * scale - Vector2(field.origin), edge.to * scale - Vector2(field.origin)});

    const std::vector<float> squares = SquaredDistances(edges, field.size, static_cast<float>(reach));
    field.texels.resize(squares.size());
    std::vector<int> steps(field.size.x);
    for (int y = 0, index = 0; y < field.size.y; ++y) {
        FindWindingSteps(edges, y, steps);
        for (int x = 0, winding = 0; x < field.size.x; ++x, ++index) {
            winding += steps[x];
            const float depth = std::sqrt(squares[index]) / static_cast<float>(winding != 0 ? reach : -reach);
            // Depth runs from -1 to 1, so the outline itself gives 128, full depth 255.49, cut to
            // 255, and the far outside 0.51, cut to 0.
            field.texels[index] = static_cast<std::uint8_t>(128 + 127.49f * depth);
        }
    }
    return field;
}

} // namespace Quorvane
