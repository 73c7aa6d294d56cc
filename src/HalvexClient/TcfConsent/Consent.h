// The consent object behind IConsent. It asks the device's consent platform, and the platform answers on a thread of
// its own. That thread only hands each answer to the main thread, where every flag, result and event is handled; a
// dialog's showing is sent, so the platform waits until the handlers have run, or until the consent is disposed.
#pragma once

#include "Engine/Tasks/MainThread.h"
#include "HalvexClient/TcfConsent/ConsentsHelper.h"

#include <stop_token>

namespace Quorvane::Veltra::Halvex::TcfConsent {

class Consent final : public Object, public IConsent, public std::enable_shared_from_this<Consent> {
public:
    /// On the main thread. `classes` outlives the consent.
    Consent(std::shared_ptr<Session> session, const Platform::PlatformClasses& classes);
    ~Consent() override;

    bool IsLoggingEnabled() const override;
    void SetLoggingEnabled(bool enabled) override;

    const Event<IConsent&, Status>& StatusChanged() const override { return _statusChanged; }
    const Event<IConsent&, bool>& DialogShowing() const override { return _dialogShowing; }
    const Event<IConsent&, bool>& DialogDismissed() const override { return _dialogDismissed; }

    Task<Result> InitializeAsync(std::shared_ptr<const Settings> settings, CancellationToken token) override;
    Task<Result> ShowDialogAsync(bool isOptionsDialog, CancellationToken token) override;
    Task<Result> ShowDialogIfRequiredAsync(CancellationToken token) override;
    bool IsDialogRequired() override;
    bool IsOptionsDialogRequired() override;
    /// Also raises StatusChanged with what the platform says.
    Status GetStatus() override;

    void Dispose() override;

private:
    /// One request that the platform answers, alive while its caller waits.
    struct Operation;

    std::shared_ptr<Internal::Interop::Listener> ListenerFor(Operation& operation);
    // What the platform's answers come to on the main thread. The operation may end during each event raised, and
    // the consent with it.
    static void OnDialogShowing(const Handle<Operation>& target);
    static void OnSuccess(const Handle<Operation>& target, Status status);
    static void OnError(const Handle<Operation>& target, Status status, ErrorCode code, const std::string& message);
    static void Complete(const Handle<Operation>& target, Result result, Status status);

    /// The consent's own work once a dialog has succeeded: it keeps the consent until it ends, and only Dispose cuts
    /// it short, so that a caller who cancels or lets the consent go as the dialog ends does not lose the backup.
    static Task<> BackUpInBackground(std::shared_ptr<Consent> self);
    bool IsDebug() const;
    bool KeepsBackups() const;

    void NotifyStatus(Status status);
    void NotifyDialogShowing(bool isOptionsDialog);
    void NotifyDialogDismissed(bool isOptionsDialog);

    MainThread _mainThread;
    /// Lets the platform's thread go when it waits for the main thread.
    std::stop_source _stop;
    Internal::Interop _interop;
    std::unique_ptr<Internal::ConsentsHelper> _helper;
    CancellationSource _cancellation;
    std::shared_ptr<const Settings> _settings;
    Status _lastStatus = Status::Unknown;
    bool _isDisposed = false;
    bool _isInitialized = false;
    bool _isDialogShowing = false;

    Event<IConsent&, Status> _statusChanged;
    Event<IConsent&, bool> _dialogShowing;
    Event<IConsent&, bool> _dialogDismissed;
};

} // namespace Quorvane::Veltra::Halvex::TcfConsent
