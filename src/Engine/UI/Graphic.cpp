/*
 * Names the fields that can be authored for graphics, shadows and strokes. The gradient's two
 * colours sit beside the graphic's own instead of in a nested entry.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", _color)
        .Add("top", _gradient.top)
        .Add("bottom", _gradient.bottom)
        .Add("raycastTarget", _raycastTarget);
}

void Shadow::Describe(Fields& fields) {
    fields.Add("color", color).Add("offset", offset).Add("blur", blur);
}

void Stroke::Describe(Fields& fields) {
    fields.Add("color", color).Add("width", width);
}

} // namespace Quorvane
