/*
 * Hands the variants listed in data to the render system, in one go or in portions, with
 * _warmCount as the index of the next.
 */
#include "Engine/Rendering/ShaderVariantCollection.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

bool ShaderVariantCollection::WarmUpProgressively(int count) {
    // At least one goes out per call, so repeated calls come to an end even with a count of 0.
    // Five variants with a count of 2 go out as 2, 2 and 1, and the third call returns true.
    for (int i = 0; i < std::max(count, 1) && !IsWarmedUp(); ++i)
        RenderSystem::Current().WarmUp(_variants[_warmCount++]);
    return IsWarmedUp();
}

void ShaderVariantCollection::Describe(Fields& fields) {
    fields.Add("variants", _variants);
}

void ShaderVariantCollection::Entry::Describe(Fields& fields) {
    fields.Add("shader", shader).Add("textured", textured).Add("lit", lit).Add("shadows", shadows);
    fields.Add("clipped", clipped).Add("distanceField", distanceField).Add("roundedRect", roundedRect);
}

} // namespace Quorvane
