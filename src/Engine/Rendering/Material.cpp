/*
 * Combines the stored settings with the texture's current pixels into the surface that a renderer
 * submits, and maps colour, texture and settings to named fields.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

Surface Material::GetSurface() const {
    Surface surface = _surface;
    // Overwrites whatever the stored surface held, with null when there is no texture.
    surface.texture = _texture ? _texture->Pixels() : nullptr;
    return surface;
}

void Material::Describe(Fields& fields) {
    fields.Add("color", _color).Add("texture", _texture).Add("blend", _surface.blend).Add("lit", _surface.lit);
    fields.Add("twoSided", _surface.twoSided).Add("gloss", _surface.gloss).Add("sharpness", _surface.sharpness);
    fields.Add("rim", _surface.rim);
}

} // namespace Quorvane
