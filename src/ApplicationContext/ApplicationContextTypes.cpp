/*
 * Adds DefaultButton, the one component registered here, to the registry that it is given.
 */
#include "ApplicationContext/ApplicationContextTypes.h"

#include "ApplicationContext/Buttons/BaseButton.h"
#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void RegisterApplicationContextTypes(TypeRegistry& types) {
    types.Add<DefaultButton>();
}

} // namespace Quorvane
