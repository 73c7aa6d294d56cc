/*
 * Asks for the terms of service until the player has accepted them, and opens their page on
 * request. StartAsync loops over new dialogs, and _isToSAccepted remembers an acceptance so that
 * the loop ends.
 */
#include "Framework/Halvex/Privacy/TermsService/TermsService.h"

#include "Engine/Application/Application.h"
#include "Framework/Halvex/Privacy/TermsService/TosConstants.h"
#include "Framework/Halvex/Privacy/TermsService/TosDialogAdapter.h"

namespace Quorvane::Framework {

Task<> TermsService::StartAsync() {
    co_await ProcessToSApprovalAsync();
}

Task<> TermsService::ProcessToSApprovalAsync() {
    using enum IAsyncTosDialogAdapter::TosState;
    // The terms button has opened the terms in the browser; a new dialog fetches the consents again.
    while (!_isToSAccepted) {
        const HeldDialog dialog(_tosDialogFactory.Create());
        if (co_await dialog->InitializeAsync() == TosStateAccepted)
            co_return; // In an earlier run.
        const IAsyncTosDialogAdapter::TosState state = co_await dialog->ShowAsync();
        if (state == TosStateAccepted) {
            // Set before the answer is sent, so a failure in sending leaves the acceptance
            // remembered here while the error goes to the caller.
            _isToSAccepted = true;
            co_await _consentsService.UpdateAnswerAsync(std::string(TosConstants::TosId),
                                                        Veltra::Halvex::ConsentsAnswer::Yes);
        } else if (state != TosStateNotAccepted) {
            // Only a plain refusal leads to another round; an unexpected state throws, so it
            // cannot keep the loop going.
            throw ArgumentError("The terms dialog ended in the state " + EnumName(state) + ".", "state");
        }
    }
}

void TermsService::RedirectToTermsOfService() {
    const std::string url =
        ConsentExtensions::GetSectionUrl(_consentsService.GetConsent(std::string(TosConstants::TosId)),
                                         std::string(TosConstants::TosButtonLinkSectionId));
    // An empty address means there is no consent or no such section, and nothing is opened.
    if (!url.empty())
        _application.OpenUrl(url);
}

} // namespace Quorvane::Framework
