// Puts a mesh together from smooth primitives.
//
// Each primitive takes the placement and colour that were set last. `segments` is the number of steps in a quarter
// turn unless said otherwise; counts are clamped to sane ones. Uvs are the local x and z, except on a quad.
#pragma once

#include "Engine/Rendering/Contour.h"
#include "Engine/Rendering/MeshData.h"

#include <span>

namespace Quorvane {

/// A point of a cross-section. Shading is smooth across it; give a point twice for a crease.
struct ProfilePoint {
    float offset = 0; ///< Outwards: from the axis of a lathe, or from the contour of a sweep.
    float height = 0;
    Color tint = Colors::White;
};

/// Runs up the outside and then inwards over the top.
using Profile = std::vector<ProfilePoint>;

/// Adds an arc to a profile. Angle 0 is outwards from the centre and 90 is above it.
void AppendArc(Profile& profile, const ProfilePoint& center, float radius, float fromAngle, float toAngle, int steps);

class MeshBuilder {
public:
    MeshBuilder& SetPlacement(Vector3 position, Quaternion rotation = NoRotation, Vector3 scale = Vector3(1));
    MeshBuilder& SetColor(Color color);

    /// Centred in the xy plane and facing back, towards a camera that looks forward.
    MeshBuilder& AddQuad(Vector2 size);
    /// Centred.
    MeshBuilder& AddRoundedBox(Vector3 size, float radius, int segments = 3);
    /// Turns a profile about the y axis in `sides` steps.
    MeshBuilder& AddLathe(const Profile& profile, int sides = 20);
    /// Rounds the corners of contours in the xz plane, leads a profile along them, and fills the region that the
    /// profile's last point encloses. A profile that dips at its end makes a tray with a rim.
    MeshBuilder& AddSweep(std::span<const Contour> contours, float cornerRadius, const Profile& profile,
                          int segments = 3);
    /// A slab that stands on y = 0, with rounded corners and a rounded top edge, and no underside.
    MeshBuilder& AddExtrusion(std::span<const Contour> contours, float cornerRadius, float height, float bevel,
                              int segments = 3);

    const MeshData& Data() const { return _data; }

private:
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(_data.positions.size()); }
    void AddVertex(Vector3 position, Vector3 normal, Color tint);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the rings of `ringSize` vertices that were added from `first` on.
    void JoinRings(std::uint32_t first, std::uint32_t ringSize);

    MeshData _data;
    Matrix4 _placement{1};
    glm::mat3 _normalPlacement{1};
    Color _color = Colors::White;
};

} // namespace Quorvane
