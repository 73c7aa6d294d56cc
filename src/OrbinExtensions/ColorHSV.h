#pragma once

#include "Engine/Math/Color.h"

namespace Quorvane::Extensions {

/// Hue as a fraction of a turn, saturation, value and alpha, each normally from 0 to 1.
struct ColorHSV {
    /// Clamps nothing.
    explicit ColorHSV(Color color);
    /// Clamps each.
    ColorHSV(float hue, float saturation, float value, float alpha = 1);
    /// Each from 0 to 255.
    ColorHSV(int hue, int saturation, int value, int alpha = 255);

    /// A value above 1 gives channels above 1.
    operator Color() const;

    /// The hue takes the short way round. The result is opaque.
    static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
    static ColorHSV Lerp(Color c1, Color c2, float t) { return Lerp(ColorHSV(c1), ColorHSV(c2), t); }

    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;
};

} // namespace Quorvane::Extensions
