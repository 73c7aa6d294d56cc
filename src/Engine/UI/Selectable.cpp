/*
 * Works out whether a control can be used, from its own switch, its enabled state and the canvas
 * groups above it, and tints it while that switch is off.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/CanvasGroup.h"

namespace Quorvane {

void Selectable::Describe(Fields& fields) {
    fields.Add("interactable", _interactable).Add("disabledTint", _disabledTint);
}

bool Selectable::IsUsable() const {
    // Starts at the control's own object, so a group beside the control counts too.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _interactable && IsActiveAndEnabled();
}

void Selectable::Affect(UiState& state) const {
    if (!_interactable)
        state.tint = state.tint * _disabledTint;
}

} // namespace Quorvane
