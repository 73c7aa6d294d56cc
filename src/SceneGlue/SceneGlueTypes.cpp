#include "SceneGlue/SceneGlueTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "SceneGlue/MainSceneInstaller.h"

namespace Quorvane {

void RegisterSceneGlueTypes(TypeRegistry& types) {
    types.Add<MainSceneInstaller>();
}

} // namespace Quorvane
