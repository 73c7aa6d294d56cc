// The client library's erasure alert behind an interface, with its callbacks also as tasks, and the factory that
// makes one for every alert that the erasure service shows.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "HalvexClient/Privacy/ErasureDialog.h"

namespace Quorvane::Framework {

class ICultureInfo;
class ISessionProvider;

/// A failure is an OrbinHalvex::HalvexException of the dialog's error codes.
class IAsyncErasureDialogAdapter {
public:
    virtual ~IAsyncErasureDialogAdapter() = default;
    /// Succeeds only while an erasure is scheduled or under way.
    virtual Task<> InitializeAsync() = 0;
    /// Ends once the player has pressed the button and the cancellation has been answered.
    virtual Task<> ShowAsync() = 0;
};

class IErasureDialogAdapter : public IAsyncErasureDialogAdapter, public IDisposable {
public:
    using ErasureDialog = Veltra::Halvex::ErasureDialog;

    virtual void Initialize(ErasureDialog::InitSuccessCallback onSuccess, ErasureDialog::ErrorCallback onError) = 0;
    virtual void Show(ErasureDialog::DialogDismissedCallback onDismissed) = 0;
    /// True once the erasure can no longer be cancelled.
    virtual bool GetErasureCompleted() const = 0;
};

namespace ErasureDialogExtensions {
Task<> InitializeAsync(Veltra::Halvex::ErasureDialog& dialog);
/// Has no failure of its own.
Task<> ShowAsync(Veltra::Halvex::ErasureDialog& dialog);
} // namespace ErasureDialogExtensions

class ErasureDialogAdapter final : public IErasureDialogAdapter {
public:
    explicit ErasureDialogAdapter(std::unique_ptr<ErasureDialog> dialog) : _dialog(std::move(dialog)) {}

    void Initialize(ErasureDialog::InitSuccessCallback onSuccess, ErasureDialog::ErrorCallback onError) override {
        _dialog->Initialize(std::move(onSuccess), std::move(onError));
    }
    void Show(ErasureDialog::DialogDismissedCallback onDismissed) override { _dialog->Show(std::move(onDismissed)); }
    bool GetErasureCompleted() const override { return _dialog->GetErasureCompleted(); }
    void Dispose() override { _dialog->Dispose(); }
    Task<> InitializeAsync() override { return ErasureDialogExtensions::InitializeAsync(*_dialog); }
    Task<> ShowAsync() override { return ErasureDialogExtensions::ShowAsync(*_dialog); }

private:
    std::unique_ptr<ErasureDialog> _dialog;
};

class ErasureDialogAdapterFactory final : public DialogAdapterFactoryBase<IErasureDialogAdapter> {
public:
    ErasureDialogAdapterFactory(ISessionProvider& sessionProvider, const ICultureInfo& cultureInfo)
        : _sessionProvider(sessionProvider), _cultureInfo(cultureInfo) {}

    /// On the session of the moment, in the device's culture. Throws while there is no session.
    std::shared_ptr<IErasureDialogAdapter> Create() override;

private:
    ISessionProvider& _sessionProvider;
    const ICultureInfo& _cultureInfo;
};

} // namespace Quorvane::Framework
