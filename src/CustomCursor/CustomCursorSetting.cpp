/*
 * Maps every field of the cursor setting to a key of the same name; values already stored are
 * found by these keys, so a changed key loses them.
 */
#include "CustomCursor/CustomCursorSetting.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void CustomCursorSetting::Describe(Fields& fields) {
    fields.Add("cursorSprites", cursorSprites).Add("folderPath", folderPath);
    fields.Add("baseScale", baseScale).Add("targetScaleFactor", targetScaleFactor).Add("duration", duration);
    fields.Add("scaleUp", scaleUp).Add("scaleDown", scaleDown).Add("nextCursorKey", nextCursorKey);
}

} // namespace Quorvane
