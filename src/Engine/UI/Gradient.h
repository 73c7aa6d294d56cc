// A colour that may change from top to bottom.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Geometry.h"

namespace Quorvane {

struct Gradient {
    Color top;
    Color bottom;

    static Gradient Flat(Color color) { return {color, color}; }
    Gradient operator*(Color tint) const { return {top * tint, bottom * tint}; }

    /// What falls on `part`, which may reach beyond `whole`.
    Gradient Section(const Rect& whole, const Rect& part) const {
        const auto at = [&](float y) { return Lerp(bottom, top, (y - whole.y) / whole.height); };
        return {at(part.Max().y), at(part.y)};
    }
};

} // namespace Quorvane
