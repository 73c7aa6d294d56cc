#include "Framework/FrameworkTypes.h"

#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void RegisterFrameworkTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
