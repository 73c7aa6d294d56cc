#include "Engine/Subsystems.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/AssetInstallers.h"
#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void AddSubsystems(Runtime& runtime) {
    runtime.Types().Add<AssetInstallers>();
}

} // namespace Quorvane
