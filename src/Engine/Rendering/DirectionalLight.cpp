/*
 * Combines the stored colours and shadow strength with the owner's orientation, and enlists the
 * link with the current render system on enabling.
 */
#include "Engine/Rendering/DirectionalLight.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

Lighting DirectionalLight::GetLighting() const {
    // The direction goes into a copy at each call, so turning the object takes effect without
    // touching the stored settings.
    Lighting lighting = _lighting;
    lighting.direction = Owner().Forward();
    return lighting;
}

void DirectionalLight::Describe(Fields& fields) {
    fields.Add("color", _lighting.color).Add("sky", _lighting.sky).Add("ground", _lighting.ground);
    fields.Add("shadowStrength", _lighting.shadowStrength);
}

void DirectionalLight::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

} // namespace Quorvane
