/*
 * Connects the buttons of the account popups to what follows a click: a settled choice, another
 * popup, or nothing beyond closing. ConflictPopup holds the one result somebody may be waiting
 * for, and each way out of it tries to set that result. The other popups take their services by
 * injection, which has to happen before a button uses them.
 */
#include "Framework/Popups/Account/AccountPopups.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Popups/Account/ProviderButtonHandlers.h"
#include "Framework/Popups/OrbinPopupHandler.h"

namespace Quorvane::Framework {

void ConflictPopup::Initialize(std::string conflictingAccountId, CompletionSource<CloudProgress> choice) {
    _conflictingAccountId = std::move(conflictingAccountId);
    _choice = std::move(choice);
    ConfirmationPopup::Initialize([this] { Choose(CloudProgress::Local); }, [this] { Choose(CloudProgress::Remote); },
                                  std::string(Title), std::string(Description));
}

// The confirmation popup closes once more after the action, so the close signal comes twice for one choice.
void ConflictPopup::Choose(CloudProgress progress) {
    OrbinLog::Log("ConflictPopup",
                  progress == CloudProgress::Local ? "User selected Local Progress" : "User selected Cloud Progress");
    // Has to come before Close, which offers Local itself: in the other order a choice of Remote
    // would arrive second and be ignored.
    _choice.TrySetResult(progress);
    Close();
}

void ConflictPopup::Close() {
    // Does nothing after a choice. When the popup is closed from elsewhere, as by CloseAllPopups,
    // this is what answers the waiter.
    _choice.TrySetResult(CloudProgress::Local);
    ConfirmationPopup::Close();
}

void AuthenticationPopup::Inject(Injector& injector) {
    ConfirmationPopup::Inject(injector);
    injector.Fill(_popupHandler);
}

void AuthenticationPopup::Init() {
    // Both actions capture this, so they must not be called once the popup is destroyed.
    Initialize(
        [this] {
            _popupHandler->Show<LinkingPopup>(0);
            Close();
        },
        [this] {
            _popupHandler->Show<LogoutPopup>(0);
            Close();
        });
}

void LogoutPopup::Inject(Injector& injector) {
    ConfirmationPopup::Inject(injector);
    injector.Fill(_gateway);
}

void LogoutPopup::Init() {
    Initialize({}, {});
}

void AuthenticationPopupBase::Describe(Fields& fields) {
    MultiButtonPopup::Describe(fields);
    fields.Add("providerButtonHandler", _providerButtonHandler);
}

void AuthenticationPopupBase::Inject(Injector& injector) {
    MultiButtonPopup::Inject(injector);
    injector.Fill(_gateway, _popupHandler);
}

} // namespace Quorvane::Framework
