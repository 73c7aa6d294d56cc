/*
 * Builds the tweens by which panels fade and scale: the base's Tween asks the concrete step's
 * Start for one of the configured duration, then sets the configured ease on it.
 */
#include "Systems/FeedbackVisual/PanelSystem/PanelAnimations.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace Quorvane::PanelSystem {

Tween PanelAnimationBase::Tween() {
    return Start(_duration).SetEase(_ease);
}

void PanelAnimationBase::Describe(Fields& fields) {
    fields.Add("panelAnimationType", _panelAnimationType).Add("duration", _duration).Add("ease", _ease);
}

void PanelAnimationFade::Describe(Fields& fields) {
    PanelAnimationBase::Describe(fields);
    fields.Add("canvasGroup", _canvasGroup);
}

Tween PanelAnimationFade::Start(float duration) const {
    // Ignores the group's present alpha and starts at the opposite end: fading in to 1 starts at 1
    // - 1 = 0, fading out to 0 starts at 1.
    const auto startAlpha = [alpha = 1 - _endAlpha](const CanvasGroup&) { return alpha; };
    return Tweens::To(*_canvasGroup, startAlpha, &CanvasGroup::SetAlpha, _endAlpha, duration);
}

void PanelAnimationScaleUp::Describe(Fields& fields) {
    PanelAnimationBase::Describe(fields);
    fields.Add("targetTransform", _targetTransform).Add("targetScale", _targetScale).Add("fromScale", _fromScale);
}

Tween PanelAnimationScaleUp::Start(float duration) const {
    return Tweens::Scale(*_targetTransform, _targetScale, duration).From(_fromScale);
}

void PanelAnimationScaleDown::Describe(Fields& fields) {
    PanelAnimationBase::Describe(fields);
    fields.Add("targetTransform", _targetTransform);
}

Tween PanelAnimationScaleDown::Start(float duration) const {
    // No From here, so it shrinks from whatever scale the target has by then.
    return Tweens::Scale(*_targetTransform, 0.0f, duration);
}

} // namespace Quorvane::PanelSystem
