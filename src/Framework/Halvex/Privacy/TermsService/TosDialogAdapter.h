// The client library's terms dialog behind an interface, with its callbacks also as tasks, and the factory that
// makes one for every dialog that the terms flow shows.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "HalvexClient/Privacy/TosDialog.h"

namespace Quorvane::Framework {

class ICultureInfo;
class ISessionProvider;

/// A failure is an OrbinHalvex::HalvexException of the dialog's error codes.
class IAsyncTosDialogAdapter {
public:
    using TosState = Veltra::Halvex::TosDialog::TosState;

    virtual ~IAsyncTosDialogAdapter() = default;
    /// Fetches the consents and reads the terms from them.
    virtual Task<TosState> InitializeAsync() = 0;
    /// Ends once the player has chosen, with the state then.
    virtual Task<TosState> ShowAsync() = 0;
};

class ITosDialogAdapter : public IAsyncTosDialogAdapter, public IDisposable {
public:
    using TosDialog = Veltra::Halvex::TosDialog;

    virtual void Initialize(TosDialog::InitSuccessCallback onSuccess, TosDialog::ErrorCallback onError) = 0;
    virtual TosState GetTosState() const = 0;
    virtual void Show(TosDialog::DialogDismissedCallback callback) = 0;
};

namespace TosDialogExtensions {
Task<Veltra::Halvex::TosDialog::TosState> InitializeAsync(Veltra::Halvex::TosDialog& dialog);
/// Has no failure of its own.
Task<Veltra::Halvex::TosDialog::TosState> ShowAsync(Veltra::Halvex::TosDialog& dialog);
} // namespace TosDialogExtensions

class TosDialogAdapter final : public ITosDialogAdapter {
public:
    explicit TosDialogAdapter(std::unique_ptr<TosDialog> dialog) : _dialog(std::move(dialog)) {}

    void Initialize(TosDialog::InitSuccessCallback onSuccess, TosDialog::ErrorCallback onError) override {
        _dialog->Initialize(std::move(onSuccess), std::move(onError));
    }
    TosState GetTosState() const override { return _dialog->GetTosState(); }
    void Show(TosDialog::DialogDismissedCallback callback) override { _dialog->Show(std::move(callback)); }
    Task<TosState> InitializeAsync() override { return TosDialogExtensions::InitializeAsync(*_dialog); }
    Task<TosState> ShowAsync() override { return TosDialogExtensions::ShowAsync(*_dialog); }
    void Dispose() override { _dialog->Dispose(); }

private:
    std::unique_ptr<TosDialog> _dialog;
};

class TosDialogAdapterFactory final : public DialogAdapterFactoryBase<IAsyncTosDialogAdapter> {
public:
    /// Declared for the game; nothing in the framework reads it.
    static constexpr bool IsInGamePopupAllowed = true;

    TosDialogAdapterFactory(ISessionProvider& sessionProvider, const ICultureInfo& cultureInfo)
        : _sessionProvider(sessionProvider), _cultureInfo(cultureInfo) {}

    /// On the session of the moment, in the device's culture. Throws while there is no session.
    std::shared_ptr<IAsyncTosDialogAdapter> Create() override;

private:
    ISessionProvider& _sessionProvider;
    const ICultureInfo& _cultureInfo;
};

} // namespace Quorvane::Framework
