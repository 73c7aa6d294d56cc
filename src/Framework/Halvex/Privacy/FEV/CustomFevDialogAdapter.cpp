/*
 * Decides from the consents service whether to ask the player's age, and takes the age from a
 * presenter resolved out of the container.
 */
#include "Framework/Halvex/Privacy/FEV/CustomFevDialogAdapter.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane::Framework {

Task<bool> CustomFevDialogAdapter::InitializeAsync() {
    return CompletedTask(_consents.IsAgeCheckRequired());
}

Task<int> CustomFevDialogAdapter::ShowAsync() {
    return ShowOnce<int>(_container.ResolveTransient<IAgeCheckPresenter>());
}

} // namespace Quorvane::Framework
