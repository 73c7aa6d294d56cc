#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/SystemTypes.h"

namespace Quorvane {

void RegisterCoreTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
