// The shaders of the renderer, and the switches that each can be compiled with.
#pragma once

#include <compare>

namespace Quorvane {

enum class Shader { Surface, Depth, Outline, Backdrop, Overlay };

struct ShaderVariant {
    Shader shader = Shader::Surface;
    bool textured = false;      ///< Surface and Overlay.
    bool lit = false;           ///< Surface.
    bool shadows = false;       ///< Surface, when lit.
    bool clipped = false;       ///< Surface.
    bool distanceField = false; ///< Overlay.
    bool roundedRect = false;   ///< Overlay.

    auto operator<=>(const ShaderVariant&) const = default;
};

} // namespace Quorvane
