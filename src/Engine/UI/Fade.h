#pragma once

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace Quorvane::Tweens {

// Tweens the group's alpha with the group as target; SetAlpha cuts off any overshoot of the ease.
inline Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

} // namespace Quorvane::Tweens
