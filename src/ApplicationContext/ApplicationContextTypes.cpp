#include "ApplicationContext/ApplicationContextTypes.h"

#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void RegisterApplicationContextTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace Quorvane
