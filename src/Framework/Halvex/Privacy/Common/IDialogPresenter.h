// The game's own privacy dialogs, as the flows that show them see them. The game binds the presenters as transient;
// every resolve makes a new presenter with a new dialog.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"

namespace Quorvane::Framework {

template <class Result>
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;
    /// Shows the dialog and ends with the player's answer, once it has gone.
    virtual Task<Result> ShowWithResultAsync() = 0;
};

/// Shows the dialog of a presenter that nobody else keeps, and lets the presenter go once the dialog is over.
template <class Result>
Task<Result> ShowOnce(std::shared_ptr<IDialogPresenter<Result>> presenter) {
    const HeldDialog held(std::move(presenter));
    co_return co_await held->ShowWithResultAsync();
}

/// The age, in years.
class IAgeCheckPresenter : public IDialogPresenter<int> {};
/// True when the player accepted; false when the dialog closed to look at the consents again.
class IGdprPresenter : public IDialogPresenter<bool> {};

} // namespace Quorvane::Framework
