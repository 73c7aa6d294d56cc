// Shader variants to compile ahead of their first use, while a loading screen hides the stall.
//
// Warming up hands variants to the next frame that is drawn, so it needs no graphics device and costs nothing without.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/ShaderVariant.h"

#include <vector>

namespace Quorvane {

class ShaderVariantCollection final : public Asset {
public:
    int VariantCount() const { return static_cast<int>(_variants.size()); }
    bool IsWarmedUp() const { return _warmCount >= _variants.size(); }

    void WarmUp() { WarmUpProgressively(VariantCount()); }
    /// Warms up the next `count` variants, and at least one. True when all are warm.
    bool WarmUpProgressively(int count);

    void Describe(Fields& fields) override;

private:
    struct Entry : ShaderVariant {
        void Describe(Fields& fields);
    };

    std::vector<Entry> _variants;
    std::size_t _warmCount = 0;
};

} // namespace Quorvane
