#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/SystemTypes.h"

namespace Quorvane {

void RegisterPuzzleTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
