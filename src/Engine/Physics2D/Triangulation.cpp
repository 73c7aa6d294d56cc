/*
 * Triangulates by ear clipping. The outline is first made counter-clockwise, so that a positive
 * Turn means an outward corner; corners are then cut off one by one until fewer than three points
 * are left or a whole round cuts nothing.
 */
#include "Engine/Physics2D/Triangulation.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// Twice the area of the triangle, negative when it is clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(std::span<const Vector2> outline) {
    // Sums a fan of signed triangles from the first point. In a concave outline the parts outside
    // cancel out.
    float area = 0;
    for (size_t index = 2; index < outline.size(); ++index)
        area += Turn(outline[0], outline[index - 1], outline[index]);
    return area < 0;
}

bool CoversAny(const Triangle2D& triangle, std::span<const Vector2> points) {
    return std::ranges::any_of(points, [&](Vector2 point) {
        // The triangle's own corners are skipped by value, which also skips repeated points. A
        // point on an edge counts as covered.
        return std::ranges::count(triangle, point) == 0 && Turn(triangle[0], triangle[1], point) >= 0 &&
               Turn(triangle[1], triangle[2], point) >= 0 && Turn(triangle[2], triangle[0], point) >= 0;
    });
}

} // namespace

std::vector<Triangle2D> Triangulate(std::span<const Vector2> outline) {
    std::vector<Vector2> rest(outline.begin(), outline.end());
    if (IsClockwise(rest))
        std::ranges::reverse(rest);

    // Goes round and round, cutting off each corner that points outwards and covers no other.
    std::vector<Triangle2D> triangles;
    // A unit square from (0,0) first loses that corner, then (1,0), which makes two triangles.
    // After a cut `at` already points to the next corner.
    for (size_t at = 0, passedOver = 0; rest.size() >= 3 && passedOver < rest.size();) {
        at %= rest.size();
        const Triangle2D corner{rest[(at + rest.size() - 1) % rest.size()], rest[at], rest[(at + 1) % rest.size()]};
        const float turn = Turn(corner[0], corner[1], corner[2]);
        if (turn > 0 && !CoversAny(corner, rest)) {
            triangles.push_back(corner);
        } else if (turn != 0) {
            ++at;
            ++passedOver;
            continue;
        }
        // A corner with no turn lies on a straight line or repeats a point, and is dropped without
        // a triangle.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
        passedOver = 0;
    }
    return triangles;
}

} // namespace Quorvane
