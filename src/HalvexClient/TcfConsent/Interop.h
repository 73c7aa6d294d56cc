// The calls into the device's consent platform, whose classes are reached by their full names. Each call opens its
// class, calls one static method and lets go of the class before what the platform raised, a PlatformError, goes on.
#pragma once

#include "HalvexClient/TcfConsent/IConsent.h"
#include "Platform/Bridge/PlatformClasses.h"

#include <functional>

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {

/// Throws ArgumentError on "value" for a number that is no status.
Status ToStatus(int value);

class Interop {
public:
    /// What the platform calls back, on a thread of its own, when a dialog or the initialisation has an outcome.
    /// A callback that is not given is skipped; the arguments are checked anyway.
    class Listener final : public Platform::PlatformProxy {
    public:
        using DialogShowingCallback = std::function<void()>;
        using SuccessCallback = std::function<void(Status)>;
        using ErrorCallback = std::function<void(Status, ErrorCode, const std::string& message)>;

        Listener(DialogShowingCallback onDialogShowing, SuccessCallback onSuccess, ErrorCallback onError);

        /// onDialogShowing(), onSuccess(int status) and onError(int status, int error, string message). The error is
        /// the platform's own code, taken as it is.
        Platform::PlatformValue Invoke(const std::string& method, Platform::PlatformArguments arguments) override;

    private:
        const DialogShowingCallback _onDialogShowing;
        const SuccessCallback _onSuccess;
        const ErrorCallback _onError;
    };

    /// `classes` outlives this object.
    explicit Interop(const Platform::PlatformClasses& classes) : _classes(classes) {}

    /// The platform answers each of these two exactly once through the listener.
    void Initialize(bool isChild, std::shared_ptr<Listener> listener) const;
    /// The listener hears onDialogShowing before the dialog is shown.
    void ShowDialog(bool isOptionsDialog, std::shared_ptr<Listener> listener) const;

    bool IsOptionsDialogRequired() const;
    Status GetStatus() const;
    void SetDebugSettings(bool isChild, bool isConsentLocation, bool clearData) const;
    void ClearDebugSettings() const;
    void SetLogEnabled(bool enabled) const;

private:
    const Platform::PlatformClasses& _classes;
};

/// What the platform stores of the player's consent.
class Inspector {
public:
    /// `classes` outlives this object.
    explicit Inspector(const Platform::PlatformClasses& classes) : _classes(classes) {}

    /// Empty when there is none.
    std::string GetTcfString() const;
    std::string GetAdditionalConsentsString() const;
    /// JSON text that ImportBackup takes to restore the same data.
    std::string ExportBackup() const;
    void ImportBackup(const std::string& json) const;

private:
    const Platform::PlatformClasses& _classes;
};

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
