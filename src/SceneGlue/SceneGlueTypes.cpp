#include "SceneGlue/SceneGlueTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "SceneGlue/CanvasCameraHandler.h"
#include "SceneGlue/MainSceneInstaller.h"

namespace Quorvane {

void RegisterSceneGlueTypes(TypeRegistry& types) {
    types.Add<CanvasCameraHandler, MainSceneInstaller>();
}

} // namespace Quorvane
