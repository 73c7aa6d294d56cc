#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/SystemTypes.h"

namespace Quorvane {

void RegisterBackendTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
