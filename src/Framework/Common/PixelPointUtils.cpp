/*
 * Converts points to pixels and tells tablets from phones, both by the density and size that the
 * current Runtime's Screen reports.
 */
#include "Framework/Common/PixelPointUtils.h"

#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Framework::PixelPointUtils {

Vector2 GetPixelsFromPoints(float width, float height) {
    constexpr float AssumedDpi = 163;
    // A density of zero or less counts as unknown and is replaced below by the assumed one, which
    // gives a scale of 1.
    const float dpi = Runtime::Current().Get<Screen>().Dpi();
    // nearbyint sends halves to the even neighbour.
    const float scale = std::nearbyint(std::nearbyint(dpi > 0 ? dpi : AssumedDpi) / 160);
    // At 420 dpi the scale is 2.625 rounded to 3, so 320 x 50 points give 960 x 150 pixels; at 400
    // dpi 2.5 goes to 2.
    return {std::nearbyint(scale * width), std::nearbyint(scale * height)};
}

bool IsTablet() {
    constexpr float SmallestDiagonalInches = 6.5f;
    const Screen& screen = Runtime::Current().Get<Screen>();
    // Long phones drop out here whatever their diagonal: 2340 / 1080 is above 2.
    const bool isSquat = std::max(screen.Width(), screen.Height()) / std::min(screen.Width(), screen.Height()) < 2;
    // The density is tested before it divides. For 2048 x 1536 at 264 dpi the diagonal is 2560 /
    // 264, about 9.7 inches, hence a tablet.
    return isSquat && screen.Dpi() > 0 && glm::length(Vector2(screen.Size()) / screen.Dpi()) >= SmallestDiagonalInches;
}

} // namespace Quorvane::Framework::PixelPointUtils
