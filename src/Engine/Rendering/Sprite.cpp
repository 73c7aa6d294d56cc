/*
 * Derives a sprite's rectangle, texture coordinates, bounds and quad from its settings, and throws
 * when those do not fit together. The constructor and Read both end in Validate. The quad is built
 * when first asked for and then kept.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshBuilder.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

Sprite::Sprite(Settings settings) : _settings(std::move(settings)) {
    Validate();
}

Rect Sprite::GetRect() const {
    return _settings.rect.value_or(Rect::Between({0, 0}, GetTexture() ? GetTexture()->Size() : Vector2Int(0)));
}

Rect Sprite::UvRect() const {
    // A size of 1 stands in when there is no texture, which avoids a division by zero.
    const Vector2 size = GetTexture() ? GetTexture()->Size() : Vector2Int(1);
    return Rect::Between(GetRect().Min() / size, GetRect().Max() / size);
}

Bounds Sprite::LocalBounds() const {
    // Puts the pivot at the origin: a 64 x 64 rect with its pivot in the middle and 100 pixels per
    // unit reaches from -0.32 to 0.32 on both axes.
    return Bounds::Between({-Pivot() / PixelsPerUnit(), 0}, {(GetRect().Size() - Pivot()) / PixelsPerUnit(), 0});
}

const std::shared_ptr<const MeshData>& Sprite::Quad() const {
    if (!_quad) {
        const Bounds bounds = LocalBounds();
        MeshData quad = MeshBuilder().SetPlacement(bounds.center).AddQuad(bounds.Size()).Data();
        // Moves the quad's coordinates into the sprite's part of the texture: if that spans 0.25
        // to 0.75, a coordinate of 1 becomes 0.25 + 1 * 0.5 = 0.75.
        for (Vector2& uv : quad.uvs)
            uv = UvRect().Min() + uv * UvRect().Size();
        _quad = std::make_shared<MeshData>(std::move(quad));
    }
    return _quad;
}

void Sprite::Describe(Fields& fields) {
    fields.Add("texture", _settings.texture).Add("rect", _settings.rect).Add("pivot", _settings.pivot);
    fields.Add("border", _settings.border).Add("pixelsPerUnit", _settings.pixelsPerUnit);
    fields.Add("physicsShapes", _settings.physicsShapes);
}

void Sprite::Read(const JsonReader& reader) {
    Asset::Read(reader);
    reader.Blame([this] { Validate(); });
}

void Sprite::Validate() const {
    if (!GetTexture())
        throw ArgumentError("a sprite needs a texture", "texture");
    const Rect uv = UvRect();
    // Written as a negated condition so that NaN fails as well. The small excess over 1 allows for
    // rounding in the divisions.
    if (!(uv.x >= 0 && uv.y >= 0 && uv.width > 0 && uv.height > 0 && std::max(uv.Max().x, uv.Max().y) < 1.00001f))
        throw ArgumentError("the rect does not lie inside the texture", "rect");
    const Vector4 border = Border();
    // Opposite borders share a side: left and right of 8 each need a width of at least 16.
    if (!glm::all(glm::greaterThanEqual(border, Vector4(0))) || border.x + border.z > GetRect().width ||
        border.y + border.w > GetRect().height)
        throw ArgumentError("the border does not fit the rect", "border");
    // LocalBounds divides by this value.
    if (!(PixelsPerUnit() > 0))
        throw ArgumentError("pixelsPerUnit must be above 0", "pixelsPerUnit");
}

} // namespace Quorvane
