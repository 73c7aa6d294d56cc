/*
 * Places a clipping box by its object and enlists it with the render system on being enabled.
 */
#include "Engine/Rendering/ClipVolume.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

Matrix4 ClipVolume::CubeToWorld() const {
    // Halved because the cube is 2 wide: a size of 4 scales by 2.
    return glm::scale(glm::translate(Owner().LocalToWorld(), _center), _size * 0.5f);
}

void ClipVolume::Describe(Fields& fields) {
    fields.Add("layers", _layers).Add("center", _center).Add("size", _size);
}

void ClipVolume::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

} // namespace Quorvane
