#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/SystemTypes.h"

namespace Quorvane {

void RegisterFeedbackTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
