// The player's consent under the industry's transparency and consent framework (TCF), kept by the device's consent
// platform and backed up on the backend.
//
// An IConsent is made on the main thread and used there. Its tasks and events resume there too, whichever thread the
// platform answers on. Dispose is final: what is pending ends cancelled, and what comes later answers AlreadyDisposed.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane::Veltra::Halvex {
class Session;
}

namespace Quorvane::Veltra::Halvex::TcfConsent {

/// The platform's view of the consent.
enum class Status : std::int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

enum class ErrorCode : std::int32_t {
    None = 0,
    AlreadyDisposed = 1,
    NotInitialized = 2,
    DialogNotAvailable = 3,
    DialogNotRequired = 4,
    DialogAlreadyShowing = 5,
    /// Any other failure of the platform.
    Native = INT_MAX,
};

struct Result {
    bool isSuccess = true;
    ErrorCode errorCode = ErrorCode::None;
    /// None on success.
    std::optional<std::string> errorMessage;

    static Result Success() { return {}; }
    static Result Failure(ErrorCode code, std::string message) { return {false, code, std::move(message)}; }
    explicit operator bool() const { return isSuccess; }
};

/// Initialisation as the game ships.
class Settings {
public:
    virtual ~Settings() = default;
    /// "Veltra.Halvex.TcfConsent.Settings" and so on, as the logs name them.
    virtual std::string FullTypeName() const { return "Veltra.Halvex.TcfConsent.Settings"; }
};

/// Puts the platform into its debug mode.
class DebugSettings final : public Settings {
public:
    std::string FullTypeName() const override { return "Veltra.Halvex.TcfConsent.DebugSettings"; }

    /// Taken in place of the backend's child flag.
    bool isChild = false;
    bool isConsentLocation = true;
    /// Whether the backend backup is kept in step in debug mode too.
    bool enableBackups = false;
    bool clearData = true;
};

class IConsent {
public:
    virtual ~IConsent() = default;

    virtual bool IsLoggingEnabled() const = 0;
    virtual void SetLoggingEnabled(bool enabled) = 0;

    /// Sender and the new status.
    virtual const Event<IConsent&, Status>& StatusChanged() const = 0;
    /// Sender and whether it is the options dialog.
    virtual const Event<IConsent&, bool>& DialogShowing() const = 0;
    virtual const Event<IConsent&, bool>& DialogDismissed() const = 0;

    /// Without settings the shipping ones serve.
    virtual Task<Result> InitializeAsync(std::shared_ptr<const Settings> settings, CancellationToken token) = 0;
    virtual Task<Result> ShowDialogAsync(bool isOptionsDialog, CancellationToken token) = 0;
    /// Shows the onboarding dialog when the dialog rule asks for it, and succeeds at once otherwise.
    virtual Task<Result> ShowDialogIfRequiredAsync(CancellationToken token) = 0;
    virtual bool IsDialogRequired() = 0;
    virtual bool IsOptionsDialogRequired() = 0;
    virtual Status GetStatus() = 0;

    virtual void Dispose() = 0;
};

namespace ConsentFactory {

/// On the main thread, whose events the consent then raises.
std::shared_ptr<IConsent> Create(std::shared_ptr<Session> session);

} // namespace ConsentFactory

} // namespace Quorvane::Veltra::Halvex::TcfConsent
