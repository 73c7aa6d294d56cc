/*
 * Converts between RGB and hue, saturation and value, and blends two such colours around the hue
 * circle. Hue is worked out in sixths of a turn, both on the way in and on the way out.
 */
#include "OrbinExtensions/ColorHSV.h"

#include "Engine/Math/Math.h"

#include <algorithm>

namespace Quorvane::Extensions {
namespace {

float OfByte(int value) {
    return static_cast<float>(value) / 255;
}

} // namespace

ColorHSV::ColorHSV(Color color) : v(std::max({color.r, color.g, color.b})), a(color.a) {
    const float chroma = v - std::min({color.r, color.g, color.b});
    // Greys and black keep the default hue and saturation of 0; going on would divide by zero.
    if (chroma == 0 || v == 0)
        return;
    const float sixths = v == color.r   ? (color.g - color.b) / chroma
                         : v == color.g ? 2 + (color.b - color.r) / chroma
                                        : 4 + (color.r - color.g) / chroma;
    // Wraps negative hues: (1, 0, 0.5) gives -0.5 sixths and so a hue of about 0.917.
    h = glm::fract(sixths / 6);
    s = chroma / v;
}

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(Clamp01(hue)), s(Clamp01(saturation)), v(Clamp01(value)), a(Clamp01(alpha)) {}

ColorHSV::ColorHSV(int hue, int saturation, int value, int alpha)
    : ColorHSV(OfByte(hue), OfByte(saturation), OfByte(value), OfByte(alpha)) {}

ColorHSV::operator Color() const {
    const auto channel = [this](float offset) {
        // The wrap lets hues outside 0 to 1 work. For a hue of 1/12 at full saturation and value,
        // the offsets 5, 3 and 1 give 1, 0.5 and 0.
        const float sixths = glm::mod(offset + h * 6, 6.0f);
        return v - v * s * Clamp01(std::min(sixths, 4 - sixths));
    };
    return {channel(5), channel(3), channel(1), a};
}

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t) {
    // The lower hue is raised by a turn when that is shorter: 0.9 and 0.1 become 0.9 and 1.1, with
    // 1.0 halfway.
    if (c1.h < c2.h && c2.h - c1.h > c1.h + 1 - c2.h)
        c1.h += 1;
    else if (c1.h >= c2.h && c1.h - c2.h > c2.h + 1 - c1.h)
        c2.h += 1;
    const Vector3 mixed = Quorvane::Lerp(Vector3(c1.h, c1.s, c1.v), Vector3(c2.h, c2.s, c2.v), Clamp01(t));
    // The hue must be wrapped first, since this constructor would clamp 1.1 to 1.
    return {glm::fract(mixed.x), mixed.y, mixed.z};
}

} // namespace Quorvane::Extensions
