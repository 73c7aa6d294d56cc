/*
 * Wires the adapter to its consent object: each event of the consent is raised again on the
 * adapter's own event, with sender and argument unchanged.
 */
#include "Framework/Halvex/Privacy/TCF/ConsentAdapter.h"

namespace Quorvane::Framework {

using TcfConsent::IConsent;
using TcfConsent::Status;

ConsentAdapter::ConsentAdapter(std::shared_ptr<IConsent> consent) : _consent(std::move(consent)) {
    // Must come before the subscriptions, which dereference the pointer; a null consent ends in
    // ArgumentError.
    if (!_consent)
        throw ArgumentError("There is no consent to adapt.", "consent");
    _statusListening = _consent->StatusChanged().Subscribe(
        [this](IConsent& sender, Status status) { _statusChanged.Raise(sender, status); });
    _showingListening = _consent->DialogShowing().Subscribe(
        [this](IConsent& sender, bool isOptionsDialog) { _dialogShowing.Raise(sender, isOptionsDialog); });
    _dismissedListening = _consent->DialogDismissed().Subscribe(
        [this](IConsent& sender, bool isOptionsDialog) { _dialogDismissed.Raise(sender, isOptionsDialog); });
}

} // namespace Quorvane::Framework
