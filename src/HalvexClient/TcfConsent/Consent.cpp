/*
 * Each request that passes its checks becomes an Operation in its method's coroutine frame, goes
 * to the platform with a listener made by ListenerFor, and ends when OnSuccess, OnError or a
 * cancellation settles its completion. InitializeAsync brings the backend's data and the device's
 * in step before it starts the platform, and has to succeed before ShowDialogAsync asks for a
 * dialog. The flags _isInitialized and _isDialogShowing and the last status carry over from one
 * request to the next and drive the events. Dispose cancels the source that the operations link
 * to, so it ends the pending ones together.
 */
#include "HalvexClient/TcfConsent/Consent.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/CompletionSource.h"
#include "HalvexClient/TcfConsent/Log.h"

#include <fmt/format.h>

namespace Quorvane::Veltra::Halvex::TcfConsent {
namespace {

using Internal::ConsentsHelper;
using Internal::Log;

Result Disposed() {
    return Result::Failure(ErrorCode::AlreadyDisposed, "Object has been disposed.");
}

/// The platform's own codes have no name, and go by their number.
std::string NameOf(ErrorCode code) {
    return code == ErrorCode::Native ? "Native" : EnumName(code);
}

} // namespace

struct Consent::Operation final : Object {
    /// `dialog` tells which dialog is shown; none for the initialisation.
    Operation(Consent& consent, const CancellationToken& caller, std::optional<bool> dialog)
        : owner(consent),
          linked(CancellationSource::Linked({consent._cancellation.Token(), caller})),
          isOptionsDialog(dialog) {
        // The callback holds a copy of the completion, not `this`. A cancel by the caller and one
        // by Dispose both arrive through `linked`, and whichever comes first, the cancel or the
        // platform's answer, settles the result.
        cancelling = linked.Token().OnCancelled([done = completion] { done.TrySetCancelled(); });
    }

    /// Whether the platform's answer still counts.
    static bool Accepts(const Handle<Operation>& target) { return target && !target->linked.IsCancelled(); }

    Consent& owner;
    CancellationSource linked;
    CompletionSource<Result> completion;
    Subscription cancelling;
    std::optional<bool> isOptionsDialog;
};

Consent::Consent(std::shared_ptr<Session> session, const Platform::PlatformClasses& classes)
    : _mainThread(Runtime::Current().Get<MainThread>()),
      _interop(classes),
      _helper(std::make_unique<Internal::ConsentsHelper>(std::move(session), classes)) {}

Consent::~Consent() {
    _stop.request_stop();
    Retire(); // Whoever awaits an operation gets a CancelledError, but no more of its code runs.
    Dispose();
}

bool Consent::IsLoggingEnabled() const {
    return Log::IsEnabled();
}

void Consent::SetLoggingEnabled(bool enabled) {
    Log::SetEnabled(enabled);
    _interop.SetLogEnabled(enabled);
}

Task<Result> Consent::InitializeAsync(std::shared_ptr<const Settings> settings, CancellationToken token) {
    if (_isDisposed) {
        Log::Error("Failed to initialize TCF consent because class has already been disposed.");
        co_return Disposed();
    }
    if (!settings) {
        Log::Info("No settings provided to initialize TCF consent. Default settings will be used.");
        settings = std::make_shared<Settings>();
    }
    Log::Info(fmt::format("Initializing TCF consent with settings: {}.", settings->FullTypeName()));
    // Cleared up front, so a repeated initialisation that fails or is cancelled leaves the consent
    // uninitialised, and ShowDialogAsync answers NotInitialized until one succeeds.
    _isInitialized = false;
    _settings = settings;
    Operation operation(*this, token, std::nullopt);
    const CancellationToken linked = operation.linked.Token();
    co_await _helper->InitializeAsync(linked);
    // Read after the fetch above, because IsChild gives true as long as no consent is known. Debug
    // settings override it.
    bool isChild = ConsentsHelper::IsChild();
    if (const auto* debug = dynamic_cast<const DebugSettings*>(settings.get())) {
        isChild = debug->isChild;
        _interop.SetDebugSettings(debug->isChild, debug->isConsentLocation, debug->clearData);
        if (debug->enableBackups)
            co_await _helper->SyncTcfDataAsync(linked);
    } else {
        _interop.ClearDebugSettings();
        co_await _helper->SyncTcfDataAsync(linked);
    }
    // The synchronisation can return quietly when cancelled, as Reconcile does, so without this
    // check a cancelled request would still start the platform.
    linked.ThrowIfCancelled();
    _interop.Initialize(isChild, ListenerFor(operation));
    co_return co_await operation.completion.Wait();
}

Task<Result> Consent::ShowDialogAsync(bool isOptionsDialog, CancellationToken token) {
    if (_isDisposed) {
        Log::Error("Failed to show TCF consent dialog because class has already been disposed.");
        co_return Disposed();
    }
    if (!_isInitialized) {
        Log::Error("Failed to show TCF consent dialog because TCF consent has not been initialized.");
        co_return Result::Failure(ErrorCode::NotInitialized, "Consent has not been initialized.");
    }
    if (_isDialogShowing) {
        Log::Error("Failed to show TCF consent dialog because a dialog is already showing.");
        co_return Result::Failure(ErrorCode::DialogAlreadyShowing, "Dialog is already showing");
    }
    Log::Info(fmt::format("Showing TCF {} consent dialog.", isOptionsDialog ? "options" : "onboarding"));
    // Until the platform says that the dialog shows, another request goes to the platform too.
    Operation operation(*this, token, isOptionsDialog);
    _interop.ShowDialog(isOptionsDialog, ListenerFor(operation));
    // The dismissal in the handler does nothing if the platform never reported the dialog as
    // showing, so a cancel before that raises no event.
    try {
        co_return co_await operation.completion.Wait();
    } catch (const CancelledError&) {
        // The platform's answer no longer counts, so nothing else would end the dialog that it said it showed.
        NotifyDialogDismissed(isOptionsDialog);
        throw;
    }
}

Task<Result> Consent::ShowDialogIfRequiredAsync(CancellationToken token) {
    // A success from here does not tell that a dialog was shown: it is also the answer when one is
    // already up or none is due.
    if (_isDialogShowing || !IsDialogRequired())
        co_return Result::Success();
    co_return co_await ShowDialogAsync(false, std::move(token));
}

bool Consent::IsDialogRequired() {
    if (!_isInitialized)
        Log::Error("Attempting to check if TCF consent dialog is required before TCF consent is initialized. This "
                   "operation is not supported and might return wrong or invalid information.");
    return ConsentsHelper::IsDialogRequired(_interop.GetStatus(), IsDebug());
}

bool Consent::IsOptionsDialogRequired() {
    if (!_isInitialized)
        Log::Error("Attempting to check if TCF options consent dialog is required before TCF consent is initialized. "
                   "This operation is not supported and might return wrong or invalid information.");
    return _interop.IsOptionsDialogRequired();
}

Status Consent::GetStatus() {
    if (!_isInitialized)
        Log::Warn("Attempting to access TCF consent status before TCF consent is initialized. This operation is "
                  "supported but might return outdated information.");
    // The local copy is returned, so nothing of the consent is read after a StatusChanged handler
    // has run.
    const Status status = _interop.GetStatus();
    NotifyStatus(status);
    return status;
}

void Consent::Dispose() {
    // The flag is set before anything is cancelled, so code that resumes from a cancellation finds
    // the consent disposed, and a second call, such as the destructor's, does nothing.
    if (std::exchange(_isDisposed, true))
        return;
    _stop.request_stop();
    _helper->Dispose();
    _cancellation.Cancel();
}

// The platform's thread touches nothing but what the listener holds: the way to the main thread, the stop token and
// a handle, which it only carries there. The handle is empty once the operation has ended, so a late answer is lost.
std::shared_ptr<Internal::Interop::Listener> Consent::ListenerFor(Operation& operation) {
    const MainThread mainThread = _mainThread;
    const Handle<Operation> target(&operation);
    Internal::Interop::Listener::DialogShowingCallback onDialogShowing;
    if (operation.isOptionsDialog) {
        onDialogShowing = [mainThread, target, stop = _stop.get_token()] {
            mainThread.Send([target] { OnDialogShowing(target); }, stop);
        };
    }
    return std::make_shared<Internal::Interop::Listener>(
        std::move(onDialogShowing),
        [mainThread, target](Status status) { mainThread.Post([target, status] { OnSuccess(target, status); }); },
        [mainThread, target](Status status, ErrorCode code, const std::string& message) {
            // `message` is a reference into the platform's call, which does not wait for a posted
            // lambda, so the lambda takes a copy.
            mainThread.Post([target, status, code, message] { OnError(target, status, code, message); });
        });
}

void Consent::OnDialogShowing(const Handle<Operation>& target) {
    if (!Operation::Accepts(target))
        return;
    // There is a value here, since ListenerFor gives this callback only to a dialog's operation.
    // It is copied because a handler of the event may end the operation.
    const bool isOptionsDialog = *target->isOptionsDialog;
    target->owner.NotifyDialogShowing(isOptionsDialog);
    if (target)
        ConsentsHelper::RecordDialogAnalytics(isOptionsDialog, true, true, target->owner._lastStatus);
}

void Consent::OnSuccess(const Handle<Operation>& target, Status status) {
    if (!Operation::Accepts(target))
        return;
    // This tests whether the optional holds a value, not the value itself: an onboarding dialog
    // holds false and still goes on below.
    if (!target->isOptionsDialog) {
        Log::Info("Successfully initialized TCF consent.");
        target->owner._isInitialized = true;
        return Complete(target, Result::Success(), status);
    }
    const bool isOptionsDialog = *target->isOptionsDialog;
    Log::Info("Successfully showed and dismissed TCF consent dialog.");
    target->owner.NotifyDialogDismissed(isOptionsDialog);
    // Only the handle is tested here, not Accepts: if a handler cancelled the request without
    // ending it, the backup still starts, and the completion below is refused as already settled.
    if (!target)
        return;
    ConsentsHelper::RecordDialogAnalytics(isOptionsDialog, false, true, status);
    // Started before Complete, which may resume a caller that lets the consent go. lock() gives
    // null when no shared_ptr owns the consent any more.
    if (std::shared_ptr<Consent> self = target->owner.weak_from_this().lock(); self && self->KeepsBackups())
        BackUpInBackground(std::move(self)).Detach();
    Complete(target, Result::Success(), status);
}

void Consent::OnError(const Handle<Operation>& target, Status status, ErrorCode code, const std::string& message) {
    if (!Operation::Accepts(target))
        return;
    Result failure = Result::Failure(code, message);
    if (!target->isOptionsDialog) {
        Log::Error(fmt::format("Failed to initialize TCF consent: {}: {}.", NameOf(code), message));
        target->owner._isInitialized = false;
        return Complete(target, std::move(failure), status);
    }
    const bool isOptionsDialog = *target->isOptionsDialog;
    Log::Error(fmt::format("Failed to show or dismiss TCF consent dialog: {}: {}", NameOf(code), message));
    target->owner.NotifyDialogDismissed(isOptionsDialog);
    if (!target)
        return;
    ConsentsHelper::RecordDialogAnalytics(isOptionsDialog, false, false, status);
    Complete(target, std::move(failure), status);
}

// The caller resumes inside the completion, and may end the consent there.
void Consent::Complete(const Handle<Operation>& target, Result result, Status status) {
    // Both are taken out of the target first, because the operation may be gone once the caller
    // resumes. A completion already cancelled refuses the result, and then no status is raised
    // either.
    const Handle<Consent> consent(&target->owner);
    const CompletionSource<Result> completion = target->completion;
    if (completion.TrySetResult(std::move(result)) && consent && !consent->_isDisposed)
        consent->NotifyStatus(status);
}

Task<> Consent::BackUpInBackground(std::shared_ptr<Consent> self) {
    co_await self->_helper->SyncTcfDataAsync(self->_cancellation.Token());
}

bool Consent::IsDebug() const {
    return dynamic_cast<const DebugSettings*>(_settings.get()) != nullptr;
}

bool Consent::KeepsBackups() const {
    // Null settings, as before the first initialisation, count as the shipping ones, so the answer
    // is true. The rule has to match the choice that InitializeAsync makes about synchronising.
    const auto* debug = dynamic_cast<const DebugSettings*>(_settings.get());
    return !debug || debug->enableBackups;
}

void Consent::NotifyStatus(Status status) {
    // Only Unknown after Unknown is dropped. Required after Required raises the event again, so a
    // handler can't take it as proof that the value changed.
    if (_lastStatus == Status::Unknown && status == Status::Unknown)
        return;
    Log::Info(
        fmt::format("Notifying TCF consent status change from {} to {}.", EnumName(_lastStatus), EnumName(status)));
    _lastStatus = status;
    _statusChanged.Raise(*this, status);
}

void Consent::NotifyDialogShowing(bool isOptionsDialog) {
    if (_isDialogShowing) {
        Log::Error("Failed to notify TCF consent is ready to show again because it is already showing.");
        return;
    }
    Log::Info("Notifying TCF consent dialog is ready to show.");
    // Set before the event, so that a handler that asks for another dialog is answered
    // DialogAlreadyShowing.
    _isDialogShowing = true;
    _dialogShowing.Raise(*this, isOptionsDialog);
}

void Consent::NotifyDialogDismissed(bool isOptionsDialog) {
    // Dismissal is reported from OnSuccess, OnError and the cancel path of ShowDialogAsync. This
    // check lets only a dialog that was announced raise the event, and only once.
    if (!_isDialogShowing)
        return;
    Log::Info("Notifying TCF consent dialog has been dismissed.");
    // Cleared before the event, so a handler may open the next dialog at once.
    _isDialogShowing = false;
    _dialogDismissed.Raise(*this, isOptionsDialog);
}

std::shared_ptr<IConsent> ConsentFactory::Create(std::shared_ptr<Session> session) {
    return std::make_shared<Consent>(std::move(session), Runtime::Current().Get<Platform::PlatformClasses>());
}

} // namespace Quorvane::Veltra::Halvex::TcfConsent
