// How a mesh looks. Materials that differ only in colour are drawn together.
//
//   {"color": "#F5404C", "texture": "board/Felt.png", "blend": "Opaque", "lit": true, "twoSided": false,
//    "gloss": 0.35, "sharpness": 40, "rim": 0.2}
#pragma once

#include "Engine/Rendering/RenderFrame.h"
#include "Engine/Rendering/Texture.h"

namespace Quorvane {

class Material final : public Asset {
public:
    Material() = default;
    /// The texture of `surface` is not taken.
    explicit Material(Color color, Surface surface = {}) : _color(color), _surface(std::move(surface)) {}

    /// Multiplies the vertex colours and the texture.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const AssetRef<Texture>& GetTexture() const { return _texture; }
    void SetTexture(AssetRef<Texture> texture) { _texture = std::move(texture); }

    Surface GetSurface() const;

    void Describe(Fields& fields) override;

private:
    Color _color;
    Surface _surface;
    AssetRef<Texture> _texture;
};

} // namespace Quorvane
