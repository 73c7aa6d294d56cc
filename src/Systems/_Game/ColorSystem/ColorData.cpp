/*
 * Gives the fields of a colour and of the colour list their names in data; a colour describes
 * those of its base first.
 */
#include "Systems/_Game/ColorSystem/ColorData.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::ShapeSystem {

void ColorData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Add("Color", color)
        .Add("ShapeMaterial", shapeMaterial)
        .Add("CoinMaterial", coinMaterial)
        .Add("GateMaterial", gateMaterial);
}

void ColorServiceSettings::Describe(Fields& fields) {
    fields.Add("ColorDataList", colorDataList);
}

} // namespace Quorvane::ShapeSystem
