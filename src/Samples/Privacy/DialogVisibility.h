// How the privacy dialogs show and hide through their canvas group. A hidden dialog lets touches through, so that it
// never blocks the screen before it is shown.
#pragma once

#include "Engine/UI/CanvasGroup.h"

namespace Quorvane::Privacy::DialogVisibility {

inline void Show(CanvasGroup& group) {
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

inline void Hide(CanvasGroup& group) {
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
}

} // namespace Quorvane::Privacy::DialogVisibility
