// How a tween's progress follows its time. "In" starts gently, "Out" ends gently.
#pragma once

namespace Quorvane {

// clang-format off
enum class Ease {
    Unset, ///< Acts as OutQuad.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to time 0 and exactly 1 from time 1. In between, the back and elastic eases overshoot.
float Evaluate(Ease ease, float time);

} // namespace Quorvane
