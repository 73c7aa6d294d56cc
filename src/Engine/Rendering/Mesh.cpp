/*
 * Checks and stores triangle data, and builds it from a list of parts in JSON. Read turns each
 * entry into a MeshPart, which adds itself to one MeshBuilder that all parts share, and the
 * builder's result goes through SetData like any edit. SetData alone replaces the data and the
 * bounds, so the two agree.
 */
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshBuilder.h"
#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane {

enum class MeshShape { Quad, RoundedBox, Lathe, Extrusion, Sweep };

namespace {

// One struct holds the fields of every shape, and AddTo ignores those that its shape does not use.
struct MeshPart {
    MeshShape shape = MeshShape::RoundedBox;
    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};
    Color color;
    Vector3 size{1};
    float radius = 0;
    float height = 0;
    float bevel = 0;
    int segments = 3;
    int sides = 20;
    std::vector<Vector2> profile;
    std::vector<Contour> contours;

    void Describe(Fields& fields) {
        fields.Add("shape", shape).Add("position", position).Add("rotation", rotation).Add("scale", scale);
        fields.Add("color", color).Add("size", size).Add("radius", radius).Add("height", height).Add("bevel", bevel);
        fields.Add("segments", segments).Add("sides", sides).Add("profile", profile).Add("contours", contours);
    }

    void AddTo(MeshBuilder& builder) const {
        Profile section;
        for (const Vector2 point : profile)
            section.push_back({point.x, point.y});

        // The builder keeps its last placement and colour, so each part must set both or it would
        // take those of the part before.
        builder.SetPlacement(position, rotation, scale).SetColor(color);
        switch (shape) {
        case MeshShape::Quad: builder.AddQuad(size); break;
        case MeshShape::RoundedBox: builder.AddRoundedBox(size, radius, segments); break;
        case MeshShape::Lathe: builder.AddLathe(section, sides); break;
        case MeshShape::Extrusion: builder.AddExtrusion(contours, radius, height, bevel, segments); break;
        case MeshShape::Sweep: builder.AddSweep(contours, radius, section, segments); break;
        }
    }
};

} // namespace

void Mesh::SetData(MeshData data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.normals.size(), data.uvs.size(), data.colors.size()})
        if (size != 0 && size != count)
            throw ArgumentError("A mesh needs as many normals, uvs and colours as positions, or none.", "data");
    // With 4 positions the indices may be 0 to 3. The checks come before the first assignment, so
    // a throw leaves the mesh as it was.
    if (data.indices.size() % 3 != 0 || std::ranges::any_of(data.indices, [&](auto index) { return index >= count; }))
        throw ArgumentError("The indices are not triangles of these vertices.", "data");

    // Starts at the first vertex, because bounds that started at the origin would always include
    // it.
    _bounds = {.center = count > 0 ? data.positions[0] : Vector3(0)};
    for (const Vector3 position : data.positions)
        _bounds.Encapsulate(position);
    _data = std::make_shared<MeshData>(std::move(data));
}

void Mesh::SetVertexColors(std::vector<Color> colors) {
    // The shared data is const, so this edits a copy. An empty list passes the check and removes
    // the colours.
    MeshData data = *_data;
    data.colors = std::move(colors);
    SetData(std::move(data));
}

void Mesh::Read(const JsonReader& reader) {
    std::vector<MeshPart> parts;
    Fields().Add("parts", parts).Read(reader, "type");

    MeshBuilder builder;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An unchanged index count shows that a part gave no triangles, as with a lathe of one
        // profile point, which makes a single ring with nothing to join.
        const std::size_t before = builder.Data().indices.size();
        parts[i].AddTo(builder);
        if (builder.Data().indices.size() == before)
            reader.Member("parts").Element(i).Fail("gives no triangles");
    }
    SetData(builder.Data());
}

} // namespace Quorvane
