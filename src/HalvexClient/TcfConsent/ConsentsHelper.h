// The backend's side of the TCF consent: the consent "tcf" that the client library fetched. It gives the child flag
// for the platform and the switches of the dialog rule, and keeps the platform's TCF data and its backup on the
// backend in step; the newer side wins. It also names the dialog's analytics events.
//
// Main thread only. The answer properties of "tcf" that it reads and writes:
//   "tcstring", "addtlconsents", "tcdata"   the device's TC string, its additional consents and the platform's backup
//   "prompt-disabled", "prompt-forced"      switches set by the backend, on when they read "true" in any case
#pragma once

#include "Engine/Time/Clock.h"
#include "HalvexClient/Consents/Consents.h"
#include "HalvexClient/TcfConsent/Interop.h"

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {

class ConsentsHelper final : public Object {
public:
    /// `classes` outlives this object.
    ConsentsHelper(std::shared_ptr<Session> session, const Platform::PlatformClasses& classes);
    ~ConsentsHelper() override { Dispose(); }

    /// When nothing is known of "tcf", or it was refused. So without any consents the platform treats a child.
    static bool IsChild();

    /// Fetches the consents unless the library has them. A failure is logged, and leaves this object uninitialised.
    Task<> InitializeAsync(CancellationToken token);
    /// Uploads the device's data when it is the newer, and restores the backend's backup when that is.
    Task<> SyncTcfDataAsync(CancellationToken token);
    /// Stores the device's data as the answer Yes to "tcf". A failure is logged.
    Task<> UploadBackup(CancellationToken token);

    static bool IsDialogDisabled();
    static bool IsDialogForced();
    /// "tcf" is unanswered, or answered and forced.
    static bool IsTcfDialogRequired();
    /// Whether the consent dialog is due, given the platform's status and whether debug settings are in force.
    static bool IsDialogRequired(Status platformStatus, bool isDebug);

    /// One analytics event for a dialog that is showing or has ended.
    static void RecordDialogAnalytics(bool isOptionsDialog, bool isShowing, bool isSuccess, Status status);
    /// When the TC string was created, read from its second to seventh characters. The epoch for a string of six
    /// characters or fewer.
    static DateTime DecodeBase64Time(std::string_view tcString);

    /// Pending operations end cancelled.
    void Dispose();

private:
    Task<> Reconcile(Consents::Consent tcf, std::string deviceString, CancellationToken token);

    CancellationSource _cancellation;
    std::unique_ptr<Consents> _consents;
    Inspector _inspector;
    bool _isDisposed = false;
    bool _isInitialized = false;
};

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
