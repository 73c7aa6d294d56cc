// The desktop's consent platform: it keeps the player's choice under the transparency and consent framework, tells
// whether it is due, and asks for it with its own dialogs.
//
// Calls come from any thread and return at once. `Initialize` and `ShowDialog` answer later, exactly once, through
// the listener's onSuccess or onError, and always from the platform's one worker thread, which also writes the
// file. No lock is held while a listener is called, so a listener may wait for the main thread. Destroying the
// platform stops the worker, answers what is pending with DialogNotAvailable, and waits for it to end.
//
// Status: Unknown before the first initialisation has been answered; then Obtained while a choice counts, else
// Required in a consent location (the desktop counts as one unless the debug settings say otherwise), else
// NotRequired.
//
// Children: the child flag of `initialize` (or of the debug settings, while they are set) shows the dialog for young
// players, and whatever a child presses, personalised ads and content stay rejected. A choice made by an adult that
// accepted them does not count while the player is taken for a child: the child is asked again, and is told of no
// choice. It is set aside, not erased, since a start that could not load the player's consents takes the player for
// a child too; it counts again at the next start as an adult, unless the child's own answer or a newer backup has
// replaced it: a backup no newer than it leaves it be. Nor is a backup that allows them restored for a child.
//
// Errors of onError: NotInitialized for a dialog before the first initialisation, DialogNotRequired (below),
// DialogAlreadyShowing, and DialogNotAvailable when the engine has no dialogs to show or ends before the answer.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tasks/MainThread.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Consent/ConsentRecord.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Quorvane::Platform {

class ConsentDialogs;

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// The error codes of onError.
enum class ConsentError { NotInitialized = 2, DialogNotAvailable = 3, DialogNotRequired = 4, DialogAlreadyShowing = 5 };

inline constexpr const char* ConsentListenerInterface = "com.veltra.halvex.tcfconsent.Listener";

class DesktopConsent {
public:
    /// `file` is empty to keep everything in memory. A file that cannot be read is logged and left for the next
    /// choice to replace.
    DesktopConsent(MainThread mainThread, Handle<ConsentDialogs> dialogs, std::filesystem::path file);
    DesktopConsent(const DesktopConsent&) = delete;
    ~DesktopConsent();

    /// Each throws PlatformError "IllegalArgumentException" for a listener of another interface.
    void Initialize(bool isChild, std::shared_ptr<PlatformProxy> listener);
    /// Answers DialogNotRequired for the onboarding dialog where consent is not required, and for the options
    /// dialog while no choice is kept: there is nothing to change yet.
    void ShowDialog(bool isOptionsDialog, std::shared_ptr<PlatformProxy> listener);

    ConsentStatus Status() const;
    bool IsOptionsDialogRequired() const;
    /// Stand in for the child flag and the location until cleared. `clearData` forgets the choice at once.
    void SetDebugSettings(bool isChild, bool isConsentLocation, bool clearData);
    void ClearDebugSettings();
    /// Of the platform's own informative lines; its errors are always logged.
    void SetLoggingEnabled(bool enabled) { _loggingEnabled = enabled; }

    /// Empty while no choice is kept.
    std::string TcString() const;
    std::string AdditionalConsents() const;
    std::string ExportBackup() const;
    /// Throws PlatformError "IllegalArgumentException", and changes nothing, for a text that ExportBackup would
    /// not write. A backup that may not replace the kept choice (above) is logged and changes nothing.
    void ImportBackup(const std::string& backup);

private:
    using Job = std::function<void(DesktopConsent&)>;
    struct Inbox;
    class Reply;
    struct DebugSettings {
        bool isChild;
        bool isConsentLocation;
    };
    struct PendingDialog {
        int id;
        bool isOptionsDialog;
        bool isChild;
        std::shared_ptr<PlatformProxy> listener;
    };

    /// Starts the worker with the first job, so that an engine that never asks for consent runs no thread for it.
    void Send(Job job);
    void Work(const std::stop_token& stop);
    void RunInitialize(bool isChild, const std::shared_ptr<PlatformProxy>& listener);
    void RunShowDialog(bool isOptionsDialog, const std::shared_ptr<PlatformProxy>& listener);
    void FinishDialog(int id, std::optional<std::pair<bool, DateTime>> answer);
    void Persist();

    ConsentStatus StatusLocked() const;
    bool IsChildLocked() const;
    /// The kept choice, unless it is set aside for a child.
    const ConsentRecord* CountingLocked() const;
    using Refusal = std::pair<ConsentError, std::string>;
    /// Why a backup may not replace the kept choice, if it may not.
    std::optional<std::string> BackupRefusalLocked(const std::optional<ConsentRecord>& backup) const;
    /// Why a dialog cannot be shown now, if it cannot.
    std::optional<Refusal> RefusalLocked(bool isOptionsDialog) const;
    void Call(const std::shared_ptr<PlatformProxy>& listener, const std::string& method,
              std::vector<PlatformValue> arguments) const;
    void Answer(const std::shared_ptr<PlatformProxy>& listener, ConsentError error, std::string message) const;
    void LogInformation(std::string message) const;
    void LogFailure(std::string message) const;

    const MainThread _mainThread;
    const Handle<ConsentDialogs> _dialogs;
    const std::filesystem::path _file;
    std::atomic<bool> _loggingEnabled = true;

    mutable std::mutex _mutex;
    std::optional<ConsentRecord> _record;
    std::optional<DebugSettings> _debug;
    bool _initialized = false;
    bool _isChild = false;

    // The worker's alone.
    std::optional<PendingDialog> _pending;
    int _lastDialogId = 0;
    bool _stopping = false;

    const std::shared_ptr<Inbox> _inbox;
    std::once_flag _starting;
    std::jthread _worker;
};

} // namespace Quorvane::Platform
