#include "SceneGlue/SceneGlueTypes.h"

#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void RegisterSceneGlueTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
