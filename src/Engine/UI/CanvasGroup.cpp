/*
 * Folds the settings of groups and clips into the state they are handed; while disabled, they
 * leave it unchanged.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", _alpha).Add("interactable", _interactable).Add("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(UiState& state) const {
    if (!IsEnabled())
        return;
    // Clamped here too, as an alpha read through Describe does not pass SetAlpha.
    state.tint.a *= Clamp01(_alpha);
    state.takesTouches = state.takesTouches && _blocksRaycasts;
}

void RectClip::Affect(UiState& state) const {
    if (IsEnabled())
        state.clip = state.VisibleBox(GetRectTransform());
}

} // namespace Quorvane
