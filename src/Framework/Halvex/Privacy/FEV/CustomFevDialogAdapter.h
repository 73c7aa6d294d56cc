// The age dialog of the game's own, whose presenter the game binds. Without one, showing fails.
#pragma once

#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "Framework/Halvex/Privacy/FEV/IAsyncFevDialogAdapter.h"

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

class IConsentsService;

class CustomFevDialogAdapter final : public IAsyncFevDialogAdapter {
public:
    CustomFevDialogAdapter(IConsentsService& consents, Container& container)
        : _consents(consents), _container(container) {}

    /// Answers at once.
    Task<bool> InitializeAsync() override;
    /// Each call makes a new presenter with a new dialog.
    Task<int> ShowAsync() override;

private:
    IConsentsService& _consents;
    Container& _container;
};

using CustomFevDialogAdapterFactory = CustomDialogAdapterFactory<IAsyncFevDialogAdapter, CustomFevDialogAdapter>;

} // namespace Quorvane::Framework
