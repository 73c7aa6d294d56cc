// Asks the player's age with a new age dialog, which goes once it has its answer.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Samples/Privacy/ContainerViewFactory.h"

namespace Quorvane::Privacy {

class CustomAgeCheckPresenter final : public Object, public Framework::IAgeCheckPresenter {
public:
    /// Makes its dialog at once, hidden.
    explicit CustomAgeCheckPresenter(CustomAgeCheckViewFactory& viewFactory) : _view(viewFactory.Create()) {}
    /// Takes the dialog along when it goes before the answer, as when a restart of the framework ends the flow.
    ~CustomAgeCheckPresenter() override;

    /// The age at the first press of continue.
    Task<int> ShowWithResultAsync() override;

private:
    void OnContinue();

    Handle<IAgeCheckView> _view;
    CompletionSource<int> _completion;
};

} // namespace Quorvane::Privacy
