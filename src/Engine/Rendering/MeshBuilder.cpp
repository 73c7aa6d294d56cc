/*
 * Turns cross-sections into indexed triangles. A sweep or lathe makes one ring of vertices for
 * each profile point, and JoinRings stitches neighbouring rings together; rounded boxes and
 * extrusions are sweeps with a generated profile. The primitives work in local space with one
 * winding, while AddVertex applies the placement and colour and AddTriangle drops slivers and
 * corrects mirrored winding.
 */
#include "Engine/Rendering/MeshBuilder.h"

#include <algorithm>
#include <array>

namespace Quorvane {

namespace {

constexpr int MaxSteps = 128;

Vector2 AtAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// A quarter turn clockwise: a profile that runs up, (0, 1), gets the normal (1, 0), which is
// outwards.
Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}

/// As (outwards, upwards). The longer neighbouring stretch weighs more, so that flat faces stay flat beside a bevel.
Vector2 NormalAt(const Profile& profile, std::size_t i) {
    // At an end the point stands in for its missing neighbour. Where a point is given twice, each
    // copy sees a stretch of length zero on one side and takes its normal from the other, which
    // makes the crease.
    const ProfilePoint& before = profile[i > 0 ? i - 1 : i];
    const ProfilePoint& after = profile[std::min(i + 1, profile.size() - 1)];
    return NormalizedOrZero(RightOf({after.offset - before.offset, after.height - before.height}));
}

struct RingPoint {
    Vector2 position;
    Vector2 outwards;
};

/// A contour with rounded corners, moved outwards by `offset`. Every offset gives the same number of points.
std::vector<RingPoint> RoundedRing(const Contour& contour, float radius, float offset, int segments) {
    std::vector<RingPoint> ring;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vector2 corner = contour[i];
        const Vector2 in = corner - contour[(i + contour.size() - 1) % contour.size()];
        const Vector2 out = contour[(i + 1) % contour.size()] - corner;
        // Positive for a turn to the left. `start` is the direction to the right of the incoming
        // edge, so outwards leads away from the area of a counterclockwise contour and into that
        // of a clockwise one.
        const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        const float side = turn < 0 ? -1 : 1;
        const float start = std::atan2(-in.x, in.y);
        // Moving the corner by `offset` along this moves both edges by `offset`. At a right angle
        // its length is 1 / cos 45°, about 1.41; the floor of 0.05 limits it to 20 at hairpin
        // turns.
        const Vector2 mitre = AtAngle(start + turn / 2) / std::max(std::cos(turn / 2), 0.05f);

        // An arc may take up a little under half of each edge, and never shrinks to a point.
        const float room = 0.499f * std::min(glm::length(in), glm::length(out));
        // An arc uses radius * tan(turn / 2) of each edge. Between edges of length 1 at a right
        // angle, a radius of 0.8 is cut to 0.499. The small floor avoids a division by zero on a
        // straight run.
        const float fitted = std::min(radius, room / std::max(std::abs(std::tan(turn / 2)), 1e-4f));
        // Moving outwards widens a convex corner and tightens a concave one: a radius of 0.2 with
        // an offset of 0.05 gives 0.25 or -0.15. The negative sign puts the centre on the other
        // side of the corner.
        const float arcRadius = side * std::max(fitted + side * offset, 1e-3f);
        const Vector2 center = corner + mitre * (offset - arcRadius);

        // Depends on the turn and `segments` but not on the offset, which keeps the rings of a
        // sweep equal in size for JoinRings. With 3 segments a right angle takes 3 steps, so 4
        // points.
        const int steps = std::max(1, SaturatingCast<int>(std::abs(turn) / glm::half_pi<float>() * segments + 0.5f));
        for (int step = 0; step <= steps; ++step) {
            const Vector2 outwards = AtAngle(start + turn * step / steps);
            ring.push_back({center + outwards * arcRadius, outwards});
        }
    }
    return ring;
}

} // namespace

void AppendArc(Profile& profile, const ProfilePoint& center, float radius, float fromAngle, float toAngle, int steps) {
    steps = std::clamp(steps, 1, MaxSteps);
    // Both ends are included: 3 steps from 0 to 90 give points at 0, 30, 60 and 90 degrees.
    for (int step = 0; step <= steps; ++step) {
        const Vector2 spoke = radius * AtAngle(glm::radians(fromAngle + (toAngle - fromAngle) * step / steps));
        profile.push_back({center.offset + spoke.x, center.height + spoke.y, center.tint});
    }
}

MeshBuilder& MeshBuilder::SetPlacement(Vector3 position, Quaternion rotation, Vector3 scale) {
    _placement = glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation), scale);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    // AddVertex restores their length.
    _normalPlacement = glm::transpose(glm::inverse(glm::mat3(_placement)));
    return *this;
}

MeshBuilder& MeshBuilder::SetColor(Color color) {
    _color = color;
    return *this;
}

MeshBuilder& MeshBuilder::AddQuad(Vector2 size) {
    const std::uint32_t first = NextIndex();
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        AddVertex({(uv - 0.5f) * size, 0}, Directions::Back, Colors::White);
        // Replaces the uv that AddVertex took from x and z, since z is 0 all over the quad.
        _data.uvs.back() = uv;
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::AddRoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 half = glm::abs(size) * 0.5f;
    // Stays below half the shortest side, so that a straight stretch remains between the two arcs.
    // A box of 1 by 0.4 by 1 has a radius of at most 0.198.
    radius = std::max(std::min(radius, 0.99f * std::min({half.x, half.y, half.z})), 1e-3f);
    const std::array contours{Contour{{-half.x, -half.z}, {half.x, -half.z}, {half.x, half.z}, {-half.x, half.z}}};

    Profile profile;
    AppendArc(profile, {-radius, radius - half.y}, radius, -90, 0, segments);
    AppendArc(profile, {-radius, half.y - radius}, radius, 0, 90, segments);
    const std::uint32_t first = NextIndex();
    AddSweep(contours, radius, profile, segments);

    // The underside is convex, so a fan over the lowest ring closes it.
    const auto ringSize = static_cast<std::uint32_t>((NextIndex() - first) / profile.size());
    // The profile starts at the bottom, so the lowest ring begins at `first`.
    for (std::uint32_t i = 1; i + 1 < ringSize; ++i)
        AddTriangle(first, first + i, first + i + 1);
    return *this;
}

MeshBuilder& MeshBuilder::AddLathe(const Profile& profile, int sides) {
    sides = std::clamp(sides, 3, MaxSteps);
    const std::uint32_t first = NextIndex();
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const auto& [radius, height, tint] = profile[i];
        Vector2 normal = NormalAt(profile, i);
        // On the axis a whole ring falls on one point, so its normals must agree and point
        // straight up or down.
        if (std::abs(radius) < 1e-5f)
            normal.x = 0;
        // The first spoke is not repeated at the end, because JoinRings wraps around.
        for (int side = 0; side < sides; ++side) {
            const Vector2 spoke = AtAngle(glm::two_pi<float>() * side / sides);
            AddVertex({spoke.x * radius, height, spoke.y * radius}, {spoke.x * normal.x, normal.y, spoke.y * normal.x},
                      tint);
        }
    }
    JoinRings(first, sides);
    return *this;
}

MeshBuilder& MeshBuilder::AddSweep(std::span<const Contour> contours, float cornerRadius, const Profile& profile,
                                   int segments) {
    segments = std::clamp(segments, 1, MaxSteps);
    std::vector<Contour> cap;
    // Maps a point of `cap`, counted through its contours in order, to its vertex in the mesh.
    // Both lists must grow together, which is why skipped contours add to neither.
    std::vector<std::uint32_t> capVertices;
    for (const Contour& contour : contours) {
        if (contour.size() < 3 || profile.empty())
            continue;
        const std::uint32_t first = NextIndex();
        cap.emplace_back();
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const bool isCap = i + 1 == profile.size();
            // The last ring is also the edge of the flat fill, so it takes the fill's normal.
            const Vector2 normal = isCap ? Vector2(0, 1) : NormalAt(profile, i);
            for (const auto& [position, outwards] : RoundedRing(contour, cornerRadius, profile[i].offset, segments)) {
                if (isCap) {
                    cap.back().push_back(position);
                    capVertices.push_back(NextIndex());
                }
                AddVertex({position.x, profile[i].height, position.y},
                          {outwards.x * normal.x, normal.y, outwards.y * normal.x}, profile[i].tint);
            }
        }
        JoinRings(first, static_cast<std::uint32_t>(cap.back().size()));
    }

    const std::vector<std::uint32_t> corners = Triangulate(cap);
    // Swapping the last two corners reverses the winding that Triangulate gives.
    for (std::size_t i = 0; i < corners.size(); i += 3)
        AddTriangle(capVertices[corners[i]], capVertices[corners[i + 2]], capVertices[corners[i + 1]]);
    return *this;
}

MeshBuilder& MeshBuilder::AddExtrusion(std::span<const Contour> contours, float cornerRadius, float height, float bevel,
                                       int segments) {
    bevel = std::min(bevel, height);
    Profile profile{{0, 0}};
    // The bevel's arc leads from the side into the top. Without one, the top point is doubled: the
    // first copy shades with the side and the second with the cap. A height of 0 leaves one point,
    // and so just a flat cap.
    if (bevel > 0)
        AppendArc(profile, {-bevel, height - bevel}, bevel, 0, 90, segments);
    else if (height > 0)
        profile.insert(profile.end(), 2, {0, height});
    return AddSweep(contours, cornerRadius, profile, segments);
}

void MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Color tint) {
    // All four lists grow by one entry, so NextIndex holds for each of them.
    _data.positions.emplace_back(_placement * Vector4(position, 1));
    _data.normals.push_back(NormalizedOrZero(_normalPlacement * normal));
    _data.uvs.emplace_back(position.x, position.z);
    _data.colors.push_back(_color * tint);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Creases and the poles of a lathe give triangles without area.
    const auto& at = _data.positions;
    if (glm::length(glm::cross(at[b] - at[a], at[c] - at[a])) < 1e-9f)
        return;
    // A mirroring placement, such as a scale of (-1, 1, 1), reverses the winding, and the swap
    // turns it back.
    if (glm::determinant(_normalPlacement) < 0)
        std::swap(b, c);
    _data.indices.insert(_data.indices.end(), {a, b, c});
}

void MeshBuilder::JoinRings(std::uint32_t first, std::uint32_t ringSize) {
    // Ends before the last ring, which has none to join. Three rings of 8 from index 0 are joined
    // at 0 and 8. Vertices added after the rings would be taken for another ring, so this must run
    // first.
    for (std::uint32_t ring = first; ring + ringSize < NextIndex(); ring += ringSize) {
        for (std::uint32_t i = 0; i < ringSize; ++i) {
            const std::uint32_t here = ring + i, next = ring + (i + 1) % ringSize;
            AddTriangle(here, here + ringSize, next + ringSize);
            AddTriangle(here, next + ringSize, next);
        }
    }
}

} // namespace Quorvane
