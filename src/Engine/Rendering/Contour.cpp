/*
 * Traces the outlines of a set of grid cells and cuts contours into triangles. ContoursOfCells
 * walks with the filled cells on the left, so outer outlines run counterclockwise and holes
 * clockwise, and Triangulator tells the two apart by the sign of their area. It joins holes to
 * polygons so that ear cutting works on single rings. The indices returned count through the
 * points of all contours in the order given.
 */
#include "Engine/Rendering/Contour.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace Quorvane {

namespace {

/// Positive when the way from a through b to c turns left.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts ears off polygons, after joining each hole to its polygon by a slit.
class Triangulator {
public:
    explicit Triangulator(std::span<const Contour> contours) {
        for (const Contour& contour : contours) {
            Ring ring;
            double area = 0;
            for (std::size_t i = 0; i < contour.size(); ++i) {
                ring.push_back(static_cast<std::uint32_t>(_points.size()));
                _points.push_back(contour[i]);
                area += Turn({0, 0}, contour[i], contour[(i + 1) % contour.size()]);
            }
            // A ring of area 0 is left out, but its points stay in _points, so later indices still
            // match the input.
            if (area > 0)
                _polygons.push_back(std::move(ring));
            else if (area < 0)
                _holes.push_back(std::move(ring));
        }
    }

    std::vector<std::uint32_t> Run() {
        // Taken from the right, a hole always sees some point that is already part of a polygon.
        for (Ring& hole : _holes)
            std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [&](auto i) { return _points[i].x; }));
        // Ascending, since the loop takes the rightmost hole from the back. Popping comes after
        // Join, so IsBlocked still tests the hole's own sides.
        std::ranges::sort(_holes, {}, [&](const Ring& hole) { return _points[hole[0]].x; });
        for (; !_holes.empty(); _holes.pop_back())
            Join(_holes.back());

        std::vector<std::uint32_t> triangles;
        for (Ring& polygon : _polygons)
            CutEars(polygon, triangles);
        return triangles;
    }

private:
    using Ring = std::vector<std::uint32_t>;

    Vector2 At(const Ring& ring, std::size_t i) const { return _points[ring[i % ring.size()]]; }

    bool OpensTowards(const Ring& ring, std::size_t i, Vector2 target) const {
        const Vector2 before = At(ring, i + ring.size() - 1), corner = At(ring, i), after = At(ring, i + 1);
        const bool leftOfFirst = Turn(before, corner, target) > 0, leftOfSecond = Turn(corner, after, target) > 0;
        // At a convex corner the inside lies to the left of both sides; at a reflex corner the
        // left of either is enough.
        return Turn(before, corner, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
    }

    bool IsBlocked(Vector2 from, Vector2 to) const {
        const auto crosses = [&](const Ring& ring) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const Vector2 a = At(ring, i), b = At(ring, i + 1);
                // A side that begins or ends at one of the path's own ends makes the second
                // product 0 and does not block. A path that touches a side's end makes the first
                // product 0 and can still be blocked.
                if (Turn(from, to, a) * Turn(from, to, b) <= 0 && Turn(a, b, from) * Turn(a, b, to) < 0)
                    return true;
            }
            return false;
        };
        return std::ranges::any_of(_polygons, crosses) || std::ranges::any_of(_holes, crosses);
    }

    void Join(const Ring& hole) {
        const Vector2 from = At(hole, 0);
        std::vector<std::tuple<float, std::size_t, std::size_t>> candidates;
        for (std::size_t p = 0; p < _polygons.size(); ++p)
            for (std::size_t i = 0; i < _polygons[p].size(); ++i)
                if (const Vector2 to = At(_polygons[p], i); to.x >= from.x && OpensTowards(_polygons[p], i, from))
                    candidates.emplace_back(glm::distance(from, to), p, i);
        std::ranges::sort(candidates);

        // Nearest first. The indices in candidates hold only until the insert, after which the
        // method returns.
        for (const auto& [distance, p, i] : candidates) {
            Ring& polygon = _polygons[p];
            if (IsBlocked(from, At(polygon, i)))
                continue;
            // Put in after p, hole h0 h1 h2 turns p q into p h0 h1 h2 h0 p q: the slit is walked
            // both ways, and h0 and p stand in the ring twice.
            Ring detour = hole;
            detour.insert(detour.end(), {hole[0], polygon[i]});
            polygon.insert(polygon.begin() + static_cast<std::ptrdiff_t>(i) + 1, detour.begin(), detour.end());
            return;
        }
    }

    bool IsEar(const Ring& ring, std::size_t i) const {
        const Vector2 a = At(ring, i), b = At(ring, i + 1), c = At(ring, i + 2);
        return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](auto index) {
                   const Vector2 p = _points[index];
                   // Compared by position, as the ends of a slit occur twice and would otherwise
                   // block their own ear. Points on the triangle's edge count as inside.
                   return p != a && p != b && p != c && Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0;
               });
    }

    void CutEars(Ring& ring, std::vector<std::uint32_t>& triangles) const {
        // Moving on after each cut avoids fans of slivers, which are slow to rasterise.
        for (std::size_t i = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); i = (i + 1) % ring.size()) {
            if (!IsEar(ring, i)) {
                ++misses;
                continue;
            }
            const std::size_t tip = (i + 1) % ring.size();
            triangles.insert(triangles.end(), {ring[i], ring[tip], ring[(i + 2) % ring.size()]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        }
    }

    std::vector<Vector2> _points;
    std::vector<Ring> _polygons;
    std::vector<Ring> _holes;
};

} // namespace

std::vector<Contour> ContoursOfCells(std::span<const Vector2Int> cells) {
    // A side is a cell and the heading in which it is walked, with the cell on the left.
    using Side = std::tuple<int, int, int>;
    constexpr std::array<Vector2Int, 4> Headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Headings run counterclockwise, so one on is left and three on is right.
    const auto rightOf = [](int heading) { return (heading + 3) % 4; };

    std::set<std::pair<int, int>> filled;
    for (const Vector2Int cell : cells)
        filled.emplace(cell.x, cell.y);
    const auto isFilled = [&](Vector2Int cell) { return filled.contains({cell.x, cell.y}); };

    std::set<Side> unwalked;
    for (const Vector2Int cell : cells)
        for (int heading = 0; heading < 4; ++heading)
            if (!isFilled(cell + Headings[rightOf(heading)]))
                unwalked.emplace(cell.x, cell.y, heading);

    std::vector<Contour> contours;
    while (!unwalked.empty()) {
        Contour& contour = contours.emplace_back();
        // Copied, as the loop erases this element at once. On coming back to this side erase gives
        // 0, and the contour is closed.
        auto [x, y, heading] = *unwalked.begin();
        for (Vector2Int cell{x, y}; unwalked.erase({cell.x, cell.y, heading}) > 0;) {
            const Vector2Int ahead = Headings[heading], right = Headings[rightOf(heading)];
            // Cells are centred on whole numbers: from cell 0, 0 with heading 0 the side ends at
            // 0.5, -0.5.
            const Vector2 end = Vector2(cell) + Vector2(ahead + right) * 0.5f;
            // Turns left even if the cell diagonally ahead is filled, so the walk does not cross
            // to a cell that touches this one only at the corner.
            if (!isFilled(cell + ahead)) {
                contour.push_back(end);
                heading = (heading + 1) % 4;
            } else if (isFilled(cell + ahead + right)) {
                contour.push_back(end);
                cell += ahead + right;
                heading = rightOf(heading);
            } else {
                // Going straight on adds no point, so a row of cells still has four corners.
                cell += ahead;
            }
        }
    }
    return contours;
}

std::vector<std::uint32_t> Triangulate(std::span<const Contour> contours) {
    return Triangulator(contours).Run();
}

} // namespace Quorvane
