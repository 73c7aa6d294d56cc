/*
 * Asks for the GDPR answer through a presenter from the container, if the cached consent is still
 * open.
 */
#include "Framework/Halvex/Privacy/GDPR/CustomGdprDialogAdapter.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "HalvexClient/Consents/ConsentsRecords.h"

namespace Quorvane::Framework {

Task<bool> CustomGdprDialogAdapter::InitializeAsync() {
    const std::optional<Veltra::Halvex::ConsentsConsent> consent = _consents.GetConsent(ConsentId);
    // A consent missing from the list gives false, just as an answered one does, so the list must
    // be fetched before this is asked.
    return CompletedTask(consent && consent->answer == Veltra::Halvex::ConsentsAnswer::NotAnswered);
}

Task<bool> CustomGdprDialogAdapter::ShowAsync() {
    return ShowOnce<bool>(_container.ResolveTransient<IGdprPresenter>());
}

} // namespace Quorvane::Framework
