#pragma once

#include "Engine/Rendering/ShaderVariantCollection.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::Framework {

/// Which shaders to warm up behind the loading screen, and how fast.
class ShaderVariantData final : public Asset {
public:
    AssetRef<ShaderVariantCollection> shaderVariantCollection;
    bool warmUpProgressively = false;
    int warmUpProgressivelyCount = 0; ///< Variants to a frame.

    void Describe(Fields& fields) override {
        fields.Add("shaderVariantCollection", shaderVariantCollection);
        fields.Add("warmUpProgressively", warmUpProgressively);
        fields.Add("warmUpProgressivelyCount", warmUpProgressivelyCount);
    }
};

} // namespace Quorvane::Framework
