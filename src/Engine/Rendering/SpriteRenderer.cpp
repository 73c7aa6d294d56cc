/*
 * Submits a sprite's quad with the owner's transform and the renderer's color. With no sprite
 * nothing is submitted, and the bounds are those of an empty box at the object.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

Bounds SpriteRenderer::WorldBounds() const {
    return (_sprite ? _sprite->LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void SpriteRenderer::Describe(Fields& fields) {
    fields.Add("sprite", _sprite).Add("color", _color);
}

void SpriteRenderer::Submit(FrameBuilder& builder, DrawItem item) const {
    if (!_sprite || !_sprite->GetTexture())
        return;
    item.state.mesh = _sprite->Quad();
    // Two-sided, so that the flat quad also shows from behind. The texture's pixels are shared
    // with the draw state through their pointer.
    item.state.surface = {
        .blend = BlendMode::Transparent, .lit = false, .twoSided = true, .texture = _sprite->GetTexture()->Pixels()};
    item.localToWorld = Owner().LocalToWorld();
    item.color = _color;
    item.bounds = WorldBounds();
    builder.Add(item);
}

} // namespace Quorvane
