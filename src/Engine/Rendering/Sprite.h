// A rectangle of a texture, with what is needed to place and stretch it.
//
// A reference to a PNG file gives the whole picture. Anything else is written out, and only "texture" is required:
//
//   {"texture": "ui/Sheet.png", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "border": [8, 8, 8, 8],
//    "pixelsPerUnit": 100, "physicsShapes": [[[-0.3, -0.3], [0.3, -0.3], [0, 0.3]]]}
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/Contour.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/Texture.h"

#include <optional>

namespace Quorvane {

class Sprite final : public Asset {
public:
    struct Settings {
        AssetRef<Texture> texture;
        std::optional<Rect> rect; ///< In pixels; with none, the whole texture.
        Vector2 pivot{0.5f};      ///< As a fraction of the rectangle.
        Vector4 border{0};
        float pixelsPerUnit = 100;
        std::vector<Contour> physicsShapes;
    };

    /// Only for being read or copied into.
    Sprite() = default;
    /// Throws ArgumentError without a texture, or when the measures do not fit it.
    explicit Sprite(Settings settings);

    const AssetRef<Texture>& GetTexture() const { return _settings.texture; }
    /// In pixels of the texture.
    Rect GetRect() const;
    /// The same in texture coordinates.
    Rect UvRect() const;
    /// In pixels from the rectangle's bottom left corner.
    Vector2 Pivot() const { return _settings.pivot * GetRect().Size(); }
    /// The pixels at the left, bottom, right and top that slicing does not stretch.
    Vector4 Border() const { return _settings.border; }
    float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
    /// In world units about the pivot.
    Bounds LocalBounds() const;
    /// Polygons in world units about the pivot.
    const std::vector<Contour>& PhysicsShapes() const { return _settings.physicsShapes; }
    /// The quad that shows the sprite in the world.
    const std::shared_ptr<const MeshData>& Quad() const;

    void Describe(Fields& fields) override;
    void Read(const JsonReader& reader) override;

private:
    void Validate() const;

    Settings _settings;
    mutable std::shared_ptr<const MeshData> _quad;
};

} // namespace Quorvane
