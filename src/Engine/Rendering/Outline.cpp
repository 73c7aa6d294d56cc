/*
 * Maps the outline's settings to fields, and enlists it with the current render system from
 * OnEnable until OnDisable unlinks it.
 */
#include "Engine/Rendering/Outline.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void Outline::Describe(Fields& fields) {
    fields.Add("color", _color).Add("width", _width);
}

void Outline::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

} // namespace Quorvane
