// The steps that a panel lists for its showing and hiding. A reference names an object, so each step has its own.
#pragma once

#include "ApplicationContext/Contracts/IPanel.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Ease.h"

namespace Quorvane::PanelSystem {

class PanelAnimationBase : public Component, public IPanelAnimation {
public:
    PanelAnimationType GetPanelAnimationType() const final { return _panelAnimationType; }
    Quorvane::Tween Tween() final;

    void Describe(Fields& fields) override;

private:
    virtual Quorvane::Tween Start(float duration) const = 0;

    PanelAnimationType _panelAnimationType = PanelAnimationType::Join;
    float _duration = 0.5f;
    Ease _ease = Ease::Unset;
};

class PanelAnimationFade : public PanelAnimationBase {
public:
    void Describe(Fields& fields) override;

protected:
    explicit PanelAnimationFade(float endAlpha) : _endAlpha(endAlpha) {}

private:
    Quorvane::Tween Start(float duration) const override;

    Handle<CanvasGroup> _canvasGroup;
    float _endAlpha;
};

class PanelAnimationFadeIn final : public PanelAnimationFade {
public:
    PanelAnimationFadeIn() : PanelAnimationFade(1) {}
};

class PanelAnimationFadeOut final : public PanelAnimationFade {
public:
    PanelAnimationFadeOut() : PanelAnimationFade(0) {}
};

/// The target sits at the start scale from the panel's initialization on.
class PanelAnimationScaleUp final : public PanelAnimationBase {
public:
    void Describe(Fields& fields) override;

private:
    Quorvane::Tween Start(float duration) const override;

    Handle<SceneObject> _targetTransform;
    float _targetScale = 1;
    float _fromScale = 0.5f;
};

class PanelAnimationScaleDown final : public PanelAnimationBase {
public:
    void Describe(Fields& fields) override;

private:
    Quorvane::Tween Start(float duration) const override;

    Handle<SceneObject> _targetTransform;
};

} // namespace Quorvane::PanelSystem
