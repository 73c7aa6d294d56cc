/*
 * Stores the dismiss callback, replacing any earlier one, and never calls it.
 */
#include "Framework/Rating/CustomAndroidRatingWindow.h"

namespace Quorvane::Framework {

void CustomAndroidRatingWindow::SetOnDismiss(std::function<void(Platform::RatePromptAnswer)> onDismiss) {
    _onDismiss = std::move(onDismiss);
}

} // namespace Quorvane::Framework
