// The consent package's consent object as the TCF consent service sees it, so that tests can stand in for it. Every
// operation does what the one of that name in IConsent does; the adapter does not own the consent's end.
#pragma once

#include "HalvexClient/TcfConsent/IConsent.h"

namespace Quorvane::Framework {

namespace TcfConsent = Veltra::Halvex::TcfConsent;

class IConsentAdapter {
public:
    virtual ~IConsentAdapter() = default;

    virtual bool IsLoggingEnabled() const = 0;
    virtual void SetLoggingEnabled(bool enabled) = 0;

    /// The sender is the consent object, not the adapter.
    virtual const Event<TcfConsent::IConsent&, TcfConsent::Status>& StatusChanged() const = 0;
    virtual const Event<TcfConsent::IConsent&, bool>& DialogShowing() const = 0;
    virtual const Event<TcfConsent::IConsent&, bool>& DialogDismissed() const = 0;

    /// A failure or a cancellation of the consent's own task reaches the caller as it is.
    virtual Task<TcfConsent::Result> InitializeAsync(std::shared_ptr<const TcfConsent::Settings> settings,
                                                     CancellationToken token) = 0;
    virtual Task<TcfConsent::Result> ShowDialogAsync(bool isOptionsDialog, CancellationToken token) = 0;
    virtual Task<TcfConsent::Result> ShowDialogIfRequiredAsync(CancellationToken token) = 0;
    virtual bool IsDialogRequired() = 0;
    virtual bool IsOptionsDialogRequired() = 0;
    virtual TcfConsent::Status GetStatus() = 0;
};

} // namespace Quorvane::Framework
