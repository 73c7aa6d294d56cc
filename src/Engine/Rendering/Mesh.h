// Triangles as an asset: made in code, usually with a MeshBuilder, or from a list of primitives.
//
//   {"parts": [{"shape": "RoundedBox", "size": [1, 0.4, 1], "radius": 0.1, "color": "#FFD040"},
//              {"shape": "Lathe", "profile": [[0.2, 0], [0.2, 0.1], [0, 0.12]], "position": [0, 0.2, 0]}]}
//
// Every part may have "position", "rotation", "scale" and "color". The shapes take:
//   Quad        size
//   RoundedBox  size, radius, segments
//   Lathe       profile, sides
//   Extrusion   contours, radius, height, bevel, segments
//   Sweep       contours, radius, profile, segments
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/MeshData.h"

namespace Quorvane {

class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return *_data; }
    /// Throws ArgumentError when the lists do not match or an index names no vertex.
    void SetData(MeshData data);
    /// The data never changes: an edit replaces it, which is how a device knows that its copy is stale.
    const std::shared_ptr<const MeshData>& SharedData() const { return _data; }

    std::size_t VertexCount() const { return _data->positions.size(); }
    const std::vector<Color>& VertexColors() const { return _data->colors; }
    void SetVertexColors(std::vector<Color> colors);
    const Bounds& LocalBounds() const { return _bounds; }

    void Read(const JsonReader& reader) override;

private:
    std::shared_ptr<const MeshData> _data = std::make_shared<MeshData>();
    Bounds _bounds;
};

} // namespace Quorvane
