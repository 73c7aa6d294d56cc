// Sizes that depend on the screen's density.
#pragma once

#include "Engine/Math/Math.h"

namespace Quorvane::Framework::PixelPointUtils {

/// A point is a whole number of pixels: about one for every 160 dots to the inch.
Vector2 GetPixelsFromPoints(float width, float height);
/// False when the density is not known.
bool IsTablet();

} // namespace Quorvane::Framework::PixelPointUtils
