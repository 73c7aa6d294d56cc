// The age check of the privacy start-up: when the consents ask for it, the player's age is asked once with the
// game's age dialog and sent to the backend.
#pragma once

#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "Framework/Halvex/Privacy/FEV/IAsyncFevDialogAdapter.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane::Framework {

class FevService final : public Object, public IFevService {
public:
    FevService(IConsentsService& consents, DialogAdapterFactoryBase<IAsyncFevDialogAdapter>& dialogFactory)
        : _consents(consents), _dialogFactory(dialogFactory) {}

    /// Fails with a TimeoutError when the check cannot tell within 30 s whether it is needed; the dialog itself waits
    /// for the player without a limit.
    Task<> StartAsync() override { return ProcessAgeCheckAsync(); }
    void Dispose() override {}

private:
    Task<> ProcessAgeCheckAsync();

    IConsentsService& _consents;
    DialogAdapterFactoryBase<IAsyncFevDialogAdapter>& _dialogFactory;
};

} // namespace Quorvane::Framework
