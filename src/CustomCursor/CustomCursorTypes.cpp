/*
 * Adds the cursor component and its setting asset to the type registry in one call.
 */
#include "CustomCursor/CustomCursorTypes.h"

#include "CustomCursor/CustomCursorSetting.h"
#include "CustomCursor/CustomMouseCursor.h"
#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

void RegisterCustomCursorTypes(TypeRegistry& types) {
    types.Add<CustomCursorSetting, CustomMouseCursor>();
}

} // namespace Quorvane
