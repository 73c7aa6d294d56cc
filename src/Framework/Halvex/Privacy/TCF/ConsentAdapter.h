// An IConsentAdapter over one consent object, whose events it passes on.
#pragma once

#include "Framework/Halvex/Privacy/TCF/IConsentAdapter.h"

namespace Quorvane::Framework {

// The handlers made in the constructor hold this adapter's address, so it must stay where it was
// built; the factory creates it on the heap. The constructor refuses a null consent, which is why
// the calls below use _consent unchecked.
class ConsentAdapter final : public IConsentAdapter {
public:
    explicit ConsentAdapter(std::shared_ptr<TcfConsent::IConsent> consent);

    bool IsLoggingEnabled() const override { return _consent->IsLoggingEnabled(); }
    void SetLoggingEnabled(bool enabled) override { _consent->SetLoggingEnabled(enabled); }

    // Gives the adapter's own event, so listeners hang on the adapter and not on the consent
    // object.
    const Event<TcfConsent::IConsent&, TcfConsent::Status>& StatusChanged() const override { return _statusChanged; }
    const Event<TcfConsent::IConsent&, bool>& DialogShowing() const override { return _dialogShowing; }
    const Event<TcfConsent::IConsent&, bool>& DialogDismissed() const override { return _dialogDismissed; }

    // Hands back the consent's own task without awaiting it, so nothing is caught or translated on
    // the way.
    Task<TcfConsent::Result> InitializeAsync(std::shared_ptr<const TcfConsent::Settings> settings,
                                             CancellationToken token) override {
        return _consent->InitializeAsync(std::move(settings), std::move(token));
    }
    Task<TcfConsent::Result> ShowDialogAsync(bool isOptionsDialog, CancellationToken token) override {
        return _consent->ShowDialogAsync(isOptionsDialog, std::move(token));
    }
    Task<TcfConsent::Result> ShowDialogIfRequiredAsync(CancellationToken token) override {
        return _consent->ShowDialogIfRequiredAsync(std::move(token));
    }
    bool IsDialogRequired() override { return _consent->IsDialogRequired(); }
    bool IsOptionsDialogRequired() override { return _consent->IsOptionsDialogRequired(); }
    TcfConsent::Status GetStatus() override { return _consent->GetStatus(); }

private:
    // Declared first and so destroyed last: the consent is still held while the subscriptions to
    // its events are dropped.
    std::shared_ptr<TcfConsent::IConsent> _consent;
    Event<TcfConsent::IConsent&, TcfConsent::Status> _statusChanged;
    Event<TcfConsent::IConsent&, bool> _dialogShowing;
    Event<TcfConsent::IConsent&, bool> _dialogDismissed;
    // After the events, so that they are dropped first.
    Subscription _statusListening;
    Subscription _showingListening;
    Subscription _dismissedListening;
};

} // namespace Quorvane::Framework
