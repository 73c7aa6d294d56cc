// A picture of how far each texel lies from an outline. Magnified, it still gives a clean edge, and reading it
// at another level gives the outline thickened, thinned or blurred.
#pragma once

#include "Engine/Fonts/Font.h"

#include <span>

namespace Quorvane {

struct DistanceField {
    Vector2Int origin{0}; ///< The bottom left corner, in texels from the outline's origin.
    Vector2Int size{0};
    /// Rows from the bottom. 255 lies `reach` texels inside the outline, 0 as far outside.
    std::vector<std::uint8_t> texels;

    /// Exact distances, so no large raster is needed. `scale` is texels to a unit of the outline.
    static DistanceField Of(std::span<const OutlineEdge> outline, float scale, int reach);
};

} // namespace Quorvane
