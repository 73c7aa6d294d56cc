// Components that change how an object and all below it are shown and touched.
#pragma once

#include "Engine/UI/UiElement.h"

namespace Quorvane {

/// Nested groups multiply. A group that is faded out still takes touches unless it is told not to.
class CanvasGroup final : public UiElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While off, buttons and sliders take touches but do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// While off, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Nothing is drawn or touched outside the upright box around the object's rectangle.
class RectClip final : public UiElement {
public:
    void Affect(UiState& state) const override;
};

} // namespace Quorvane
