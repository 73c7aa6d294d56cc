#include "Framework/Halvex/Privacy/GDPR/GdprService.h"

#include "Engine/Application/Application.h"
#include "Engine/Tasks/Combinators.h"
#include "HalvexClient/Consents/ConsentsRecords.h"

namespace Quorvane::Framework {
namespace {

constexpr double Timeout = 30;

} // namespace

Task<> GdprService::StartAsync() {
    // A dialog that ends without acceptance came back from the consent's pages; the consents fetched then decide
    // whether it is still needed.
    while (true) {
        const std::shared_ptr<IAsyncGdprDialogAdapter> dialog = _dialogFactory.Create();
        if (!co_await WithTimeout(dialog->InitializeAsync(), Timeout))
            co_return;
        if (co_await dialog->ShowAsync()) {
            co_await WithTimeout(_consents.UpdateAnswerAsync(ConsentId, Veltra::Halvex::ConsentsAnswer::Yes), Timeout);
            co_return;
        }
    }
}

void GdprService::RedirectToSection(const std::string& sectionId) {
    const std::string url = ConsentExtensions::GetSectionUrl(_consents.GetConsent(ConsentId), sectionId);
    if (!url.empty())
        _application.OpenUrl(url);
}

} // namespace Quorvane::Framework
