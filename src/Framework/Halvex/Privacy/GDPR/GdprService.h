// Consent to personalised ads and user acquisition, asked with the game's GDPR dialog until the consent has an answer
// or the player accepts. The dialog's other buttons open the consent's pages in the browser.
#pragma once

#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "Framework/Halvex/Privacy/GDPR/IAsyncGdprDialogAdapter.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane {
class Application;
}

namespace Quorvane::Framework {

class GdprService final : public Object, public IGdprService {
public:
    static constexpr const char* ConsentId = "personalised-ads-and-ua";
    static constexpr const char* SectionPrivacy = "button-privacy";
    static constexpr const char* SectionOptions = "button-options";

    GdprService(IConsentsService& consents, DialogAdapterFactoryBase<IAsyncGdprDialogAdapter>& dialogFactory,
                Application& application)
        : _consents(consents), _dialogFactory(dialogFactory), _application(application) {}

    /// Shows a new dialog for as long as the consent stays unanswered and the player has not accepted. The checks
    /// and the sending of the answer each fail with a TimeoutError after 30 s.
    Task<> StartAsync() override;
    /// Each opens the consent's page in the browser, or nothing when the consent has no such section.
    void RedirectToPrivacy() override { RedirectToSection(SectionPrivacy); }
    void RedirectToOptions() override { RedirectToSection(SectionOptions); }

private:
    void RedirectToSection(const std::string& sectionId);

    IConsentsService& _consents;
    DialogAdapterFactoryBase<IAsyncGdprDialogAdapter>& _dialogFactory;
    Application& _application;
};

} // namespace Quorvane::Framework
