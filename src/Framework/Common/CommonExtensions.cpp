/*
 * Converts timestamps, scales heights, joins textures and fills the clipboard. The functions keep
 * no state of their own; screen and application are looked up in the current Runtime at each call.
 */
#include "Framework/Common/CommonExtensions.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Dates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane::Framework::Common {

// Truncation makes -1.9 into -1, where rounding down would give -2.
DateTime DateTimeExtensions::FromUnixTimestamp(double seconds) {
    return FromUnixSeconds(std::trunc(seconds));
}

std::int64_t DateTimeExtensions::ToUnixTimestamp(DateTime time) {
    return ToUnixSeconds(time);
}

// On a canvas 960 units high and a screen of 1920 pixels, 100 pixels become 50 units.
float Extensions::HeightForCanvas(const Canvas& canvas, float height) {
    const auto screenHeight = static_cast<float>(Runtime::Current().Get<Screen>().Height());
    return RectTransform::Of(canvas.Owner()).Size().y / screenHeight * height;
}

void Extensions::CombineTextures(Texture& target, const Texture& first, const Texture& second) {
    const int width = std::max(first.Width(), second.Width());
    const auto paste = [&](const Texture& source, int bottom) {
        // Integer division puts an odd spare column on the right: width 11 and source 8 give x =
        // 1.
        const Vector2Int origin((width - source.Width()) / 2, bottom);
        for (int y = 0; y < source.Height(); ++y) {
            for (int x = 0; x < source.Width(); ++x)
                target.Pixels()->SetPixel(origin + Vector2Int(x, y), source.Pixels()->Pixel({x, y}));
        }
    };
    // With heights 4 and 3, the first fills rows 2 to 5 and the second rows 0 to 2. The second is
    // pasted last, so it wins where they overlap in row 2.
    paste(first, second.Height() - 1);
    paste(second, 0);
}

void Extensions::CopyToClipboard(const std::string& text) {
    Runtime::Current().Get<Application>().SetClipboard(text);
}

} // namespace Quorvane::Framework::Common
