// Shows a sprite in the world, unlit, in its object's xy plane.
#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Quorvane {

class SpriteRenderer final : public Renderer {
public:
    const AssetRef<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override;

private:
    void Submit(FrameBuilder& builder, DrawItem item) const override;

    AssetRef<Sprite> _sprite;
    Color _color;
};

} // namespace Quorvane
