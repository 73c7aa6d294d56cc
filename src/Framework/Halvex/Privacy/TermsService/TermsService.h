// Asks the player to accept the terms of service, again and again until they do, and records the acceptance as
// the answer to the terms consent. The player who accepted in an earlier run is not asked.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane {
class Application;
}

namespace Quorvane::Framework {

class TosDialogAdapterFactory;

class TermsService final : public Object, public ITermsService {
public:
    TermsService(IConsentsService& consentsService, TosDialogAdapterFactory& tosDialogFactory, Application& application)
        : _consentsService(consentsService), _tosDialogFactory(tosDialogFactory), _application(application) {}

    /// Fails when a dialog cannot be initialized, and waits for the player without a time-out.
    Task<> StartAsync() override;
    /// Opens the terms of the fetched consent in the browser, if it has their address.
    void RedirectToTermsOfService() override;
    /// Keeps the acceptance.
    void Dispose() override {}

private:
    Task<> ProcessToSApprovalAsync();

    IConsentsService& _consentsService;
    TosDialogAdapterFactory& _tosDialogFactory;
    Application& _application;
    /// In this run of the app.
    bool _isToSAccepted = false;
};

} // namespace Quorvane::Framework
