// The GDPR dialog of the game's own, whose presenter the game binds. Without one, showing fails.
#pragma once

#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "Framework/Halvex/Privacy/GDPR/IAsyncGdprDialogAdapter.h"

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

class IConsentsService;

class CustomGdprDialogAdapter final : public IAsyncGdprDialogAdapter {
public:
    static constexpr const char* ConsentId = "personalised-ads-and-ua";

    CustomGdprDialogAdapter(IConsentsService& consents, Container& container)
        : _consents(consents), _container(container) {}

    /// From the consents fetched last; answers at once.
    Task<bool> InitializeAsync() override;
    /// Each call makes a new presenter with a new dialog.
    Task<bool> ShowAsync() override;

private:
    IConsentsService& _consents;
    Container& _container;
};

using CustomGdprDialogAdapterFactory = CustomDialogAdapterFactory<IAsyncGdprDialogAdapter, CustomGdprDialogAdapter>;

} // namespace Quorvane::Framework
