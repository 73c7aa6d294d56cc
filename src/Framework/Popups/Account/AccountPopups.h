// The popups of signing in and linking accounts. Their buttons report to the player or lead from one popup to another;
// the account work behind them is not connected yet.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Popups/Account/CloudProgress.h"
#include "Framework/Popups/StockPopups.h"

namespace Quorvane::Framework {

class BaseProviderButtonHandler;
class IOrbinFrameworkGateway;
class OrbinPopupHandler;

/// Asks whether to keep the local progress (confirm) or load the cloud one (reject). Closing it any other way keeps the
/// local progress, so that whoever waits for the choice always gets one.
class ConflictPopup final : public ConfirmationPopup {
public:
    static constexpr std::string_view Title = "Progress Conflict Detected";
    static constexpr std::string_view Description =
        "Your local progress conflicts with a remote account. Please choose which one to load.";

    /// The first choice resolves the source; later ones leave it.
    void Initialize(std::string conflictingAccountId, CompletionSource<CloudProgress> choice);
    const std::string& ConflictingAccountId() const { return _conflictingAccountId; }
    void Close() override;

private:
    void Choose(CloudProgress progress);

    std::string _conflictingAccountId;
    CompletionSource<CloudProgress> _choice;
};

/// Confirm leads to the linking popup, reject to the logout popup.
class AuthenticationPopup final : public ConfirmationPopup {
public:
    void Inject(Injector& injector) override;

protected:
    void Init() override;

private:
    Handle<OrbinPopupHandler> _popupHandler;
};

/// Both buttons only close it.
class LogoutPopup final : public ConfirmationPopup {
public:
    void Inject(Injector& injector) override;

protected:
    void Init() override;

private:
    Handle<IOrbinFrameworkGateway> _gateway;
};

class AuthenticationPopupBase : public MultiButtonPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    Handle<BaseProviderButtonHandler> _providerButtonHandler;
    Handle<IOrbinFrameworkGateway> _gateway;
    Handle<OrbinPopupHandler> _popupHandler;
};

class LinkingPopup final : public AuthenticationPopupBase {};
class LoginPopup final : public AuthenticationPopupBase {};
class AuthenticationStatusPopup final : public InfoPopup {};
class ConnectionLostPopup final : public InfoPopup {};

} // namespace Quorvane::Framework
