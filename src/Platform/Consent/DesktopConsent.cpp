/*
 * Runs the life of a consent dialog on one worker thread while other threads read the state under
 * a mutex. Public calls that need a listener or the disk queue a Job in the Inbox; Work takes the
 * jobs one at a time, so _pending, _lastDialogId and _stopping need no lock. A dialog request
 * travels from RunShowDialog to the main thread, and its Reply queues FinishDialog, which stores
 * the record, writes the file and then answers the listener. Methods whose names end in Locked
 * expect _mutex to be held. What callers see goes through CountingLocked, which hides an adult's
 * acceptance from a child.
 */
#include "Platform/Consent/DesktopConsent.h"

#include "Engine/Core/Log.h"
#include "Platform/Consent/ConsentDialogs.h"
#include "Platform/Consent/TcString.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>

namespace Quorvane::Platform {
namespace {

constexpr int OnboardingScreen = 1;
constexpr int OptionsScreen = 2;

// Runs on the caller's thread before anything is queued, so a wrong listener is an exception for
// the caller and not a job that fails later.
void RequireListener(const std::shared_ptr<PlatformProxy>& listener) {
    if (!listener || listener->InterfaceName() != ConsentListenerInterface)
        throw PlatformError("IllegalArgumentException",
                            std::string("The listener must be a ") + ConsentListenerInterface + ".");
}

/// Only an adult's acceptance does.
bool AllowsPersonalisedAds(const ConsentRecord& record) {
    return record.accepted && !record.child;
}

} // namespace

/// The worker's queue. It outlives the platform in the replies that the main thread holds; once closed it drops
/// what it is given.
struct DesktopConsent::Inbox {
    void Push(Job job) {
        const std::lock_guard lock(mutex);
        if (!closed) {
            jobs.push_back(std::move(job));
            changed.notify_one();
        }
    }

    /// Nothing once `stop` is requested and no job is left.
    std::optional<Job> Pop(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Waiting with a stop token needs condition_variable_any. The wait returns the predicate's
        // value, so after a stop request it still yields true while jobs are queued, and the
        // worker drains them before it leaves its loop.
        if (!changed.wait(lock, stop, [&] { return !jobs.empty(); }))
            return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    // Closing and taking the rest happen under one lock, so a job is either returned here or
    // dropped by Push, not stranded in the queue.
    std::deque<Job> Close() {
        const std::lock_guard lock(mutex);
        closed = true;
        return std::exchange(jobs, {});
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    bool closed = false;
};

/// Carries a dialog's answer back to the worker, or, dropped unanswered, the news that there was no dialog.
class DesktopConsent::Reply final : public IConsentDialogReply {
public:
    Reply(std::shared_ptr<Inbox> inbox, int id) : _inbox(std::move(inbox)), _id(id) {}
    // A copy destroyed unanswered would report a missing dialog while the original is still
    // waiting.
    Reply(const Reply&) = delete;
    ~Reply() override {
        if (!_answered)
            _inbox->Push([id = _id](DesktopConsent& consent) { consent.FinishDialog(id, std::nullopt); });
    }

    void Answer(bool accepted, DateTime when) override {
        if (std::exchange(_answered, true))
            return;
        _inbox->Push([id = _id, answer = std::pair(accepted, when)](DesktopConsent& consent) {
            consent.FinishDialog(id, answer);
        });
    }

private:
    std::shared_ptr<Inbox> _inbox;
    int _id;
    bool _answered = false; // The main thread's alone, but for the destructor, which comes after.
};

DesktopConsent::DesktopConsent(MainThread mainThread, Handle<ConsentDialogs> dialogs, std::filesystem::path file)
    : _mainThread(std::move(mainThread)),
      _dialogs(std::move(dialogs)),
      _file(std::move(file)),
      _inbox(std::make_shared<Inbox>()) {
    if (!_file.empty()) {
        try {
            // No worker exists yet, so _record is set without the lock. TcString can return this
            // choice before Initialize, while Status still says Unknown.
            _record = ReadConsentFile(_file);
        } catch (const DataError& error) {
            LogError(fmt::format("The consent platform starts without a choice: {}", error.what()));
        }
    }
}

DesktopConsent::~DesktopConsent() {
    // Without a job there was no thread to start. The last owner must not let go on the worker
    // itself, since a thread cannot join itself.
    if (_worker.joinable()) {
        _worker.request_stop();
        _worker.join();
    }
}

void DesktopConsent::Initialize(bool isChild, std::shared_ptr<PlatformProxy> listener) {
    RequireListener(listener);
    Send([isChild, listener](DesktopConsent& consent) { consent.RunInitialize(isChild, listener); });
}

void DesktopConsent::ShowDialog(bool isOptionsDialog, std::shared_ptr<PlatformProxy> listener) {
    RequireListener(listener);
    Send([isOptionsDialog, listener](DesktopConsent& consent) { consent.RunShowDialog(isOptionsDialog, listener); });
}

ConsentStatus DesktopConsent::Status() const {
    const std::lock_guard lock(_mutex);
    return StatusLocked();
}

bool DesktopConsent::IsOptionsDialogRequired() const {
    const std::lock_guard lock(_mutex);
    return CountingLocked() != nullptr;
}

void DesktopConsent::SetDebugSettings(bool isChild, bool isConsentLocation, bool clearData) {
    {
        const std::lock_guard lock(_mutex);
        _debug = DebugSettings{isChild, isConsentLocation};
        if (!clearData || !_record)
            return;
        _record.reset();
    }
    Send([](DesktopConsent& consent) { consent.Persist(); });
}

void DesktopConsent::ClearDebugSettings() {
    const std::lock_guard lock(_mutex);
    _debug.reset();
}

std::string DesktopConsent::TcString() const {
    const std::lock_guard lock(_mutex);
    const ConsentRecord* record = CountingLocked();
    return record ? record->tcString : "";
}

std::string DesktopConsent::AdditionalConsents() const {
    const std::lock_guard lock(_mutex);
    const ConsentRecord* record = CountingLocked();
    return record ? record->additionalConsents : "";
}

std::string DesktopConsent::ExportBackup() const {
    const std::lock_guard lock(_mutex);
    const ConsentRecord* record = CountingLocked();
    return ToConsentJson(record ? std::optional(*record) : std::nullopt);
}

void DesktopConsent::ImportBackup(const std::string& backup) {
    std::optional<ConsentRecord> record;
    try {
        record = ParseConsentJson(backup);
    } catch (const DataError& error) {
        throw PlatformError("IllegalArgumentException", fmt::format("The backup is malformed: {}", error.what()));
    }
    std::optional<std::string> refusal;
    {
        // The check and the replacement share one lock, so no other thread can change the kept
        // choice between them. An empty backup that is not refused erases the kept choice, and
        // Persist then removes the file.
        const std::lock_guard lock(_mutex);
        refusal = BackupRefusalLocked(record);
        if (!refusal)
            _record = std::move(record);
    }
    if (refusal)
        return LogWarning(*refusal);
    Send([](DesktopConsent& consent) { consent.Persist(); });
}

void DesktopConsent::Send(Job job) {
    std::call_once(_starting, [this] { _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); }); });
    _inbox->Push(std::move(job));
}

void DesktopConsent::Work(const std::stop_token& stop) {
    while (std::optional<Job> job = _inbox->Pop(stop))
        (*job)(*this);
    // The main thread waits for this in the destructor, so no dialog answers from now on.
    _stopping = true;
    // Jobs can arrive between the last Pop and Close. They still run, so that their listeners get
    // an answer; _stopping is set before, which makes a late RunShowDialog answer
    // DialogNotAvailable instead of posting a dialog whose reply would be dropped.
    for (const Job& job : _inbox->Close())
        job(*this);
    // Comes last, since an answer among the late jobs may have finished this dialog already.
    if (_pending)
        FinishDialog(_pending->id, std::nullopt);
}

void DesktopConsent::RunInitialize(bool isChild, const std::shared_ptr<PlatformProxy>& listener) {
    bool setAside = false;
    ConsentStatus status{};
    {
        const std::lock_guard lock(_mutex);
        _initialized = true;
        _isChild = isChild;
        // Evaluated after _isChild has changed. An adult's acceptance followed by isChild true
        // gives setAside and, without debug settings, status Required, so the listener gets
        // onSuccess with 2.
        setAside = _record && !CountingLocked();
        status = StatusLocked();
    }
    if (setAside)
        LogInformation("A child is asked again: an adult's choice that allowed personalised ads does not count.");
    LogInformation(fmt::format("Initialized with status {}.", static_cast<int>(status)));
    Call(listener, "onSuccess", {static_cast<int>(status)});
}

void DesktopConsent::RunShowDialog(bool isOptionsDialog, const std::shared_ptr<PlatformProxy>& listener) {
    if (_stopping)
        return Answer(listener, ConsentError::DialogNotAvailable, "The consent platform has shut down.");
    if (_pending)
        return Answer(listener, ConsentError::DialogAlreadyShowing, "A consent dialog is already showing.");
    ConsentDialogRequest request{.isOptionsDialog = isOptionsDialog};
    std::optional<Refusal> refusal;
    {
        const std::lock_guard lock(_mutex);
        refusal = RefusalLocked(isOptionsDialog);
        request.isChild = IsChildLocked();
        if (const ConsentRecord* record = CountingLocked())
            request.accepted = record->accepted;
    }
    if (refusal)
        return Answer(listener, refusal->first, std::move(refusal->second));

    // Registered and announced before the post, so the dialog cannot appear before onDialogShowing
    // has returned. If there turns out to be no dialog, the posted lambda lets go of the reply
    // unanswered and the listener gets onError after all.
    _pending = PendingDialog{++_lastDialogId, isOptionsDialog, request.isChild, listener};
    Call(listener, "onDialogShowing", {});
    auto reply = std::make_shared<Reply>(_inbox, _pending->id);
    _mainThread.Post([dialogs = _dialogs, request, reply] {
        if (dialogs)
            dialogs->Show(request, reply);
    });
}

void DesktopConsent::FinishDialog(int id, std::optional<std::pair<bool, DateTime>> answer) {
    // Ids rise from 1, so a late reply of an earlier dialog cannot finish the one now pending.
    if (!_pending || _pending->id != id)
        return;
    const PendingDialog dialog = *std::exchange(_pending, std::nullopt);
    if (!answer)
        return Answer(dialog.listener, ConsentError::DialogNotAvailable, "The consent dialog could not be shown.");

    const auto [accepted, when] = *answer;
    ConsentRecord record;
    try {
        // Uses the child flag that the dialog was shown with, even if Initialize or the debug
        // settings have changed it since. An ArgumentError leaves the kept choice and the file as
        // they were.
        record = MakeConsentRecord(accepted, dialog.isChild, when,
                                   dialog.isOptionsDialog ? OptionsScreen : OnboardingScreen);
    } catch (const ArgumentError& error) {
        return Answer(dialog.listener, ConsentError::DialogNotAvailable, error.what());
    }
    {
        const std::lock_guard lock(_mutex);
        _record = std::move(record);
    }
    // The write is attempted before the listener is told. A failed one is logged and the choice
    // stays in memory, so onSuccess still follows.
    Persist();
    LogInformation(accepted ? "The player accepted all." : "The player rejected all.");
    Call(dialog.listener, "onSuccess", {static_cast<int>(ConsentStatus::Obtained)});
}

// Runs on the worker alone, so two writes cannot overlap. It writes the record as it is now, not
// as it was when the job was sent, and copies it first so that readers do not wait for the disk.
void DesktopConsent::Persist() {
    if (_file.empty())
        return;
    std::optional<ConsentRecord> record;
    {
        const std::lock_guard lock(_mutex);
        record = _record;
    }
    try {
        WriteConsentFile(_file, record);
    } catch (const std::exception& error) {
        LogFailure(fmt::format("The consent platform could not keep the choice: {}", error.what()));
    }
}

ConsentStatus DesktopConsent::StatusLocked() const {
    if (!_initialized)
        return ConsentStatus::Unknown;
    if (CountingLocked())
        return ConsentStatus::Obtained;
    // The location is weighed last: a counting choice is Obtained even outside a consent location.
    return !_debug || _debug->isConsentLocation ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool DesktopConsent::IsChildLocked() const {
    // Debug settings replace the flag of Initialize outright, also with false. Without either, the
    // player is taken for an adult.
    return _debug ? _debug->isChild : _initialized && _isChild;
}

// The pointer leads into _record and is good while _mutex is held. A rejection or a child's own
// acceptance counts for child and adult alike; an adult's acceptance is hidden while the player is
// a child and returns when the flag changes.
const ConsentRecord* DesktopConsent::CountingLocked() const {
    if (!_record || (AllowsPersonalisedAds(*_record) && IsChildLocked()))
        return nullptr;
    return &*_record;
}

std::optional<std::string> DesktopConsent::BackupRefusalLocked(const std::optional<ConsentRecord>& backup) const {
    if (backup && AllowsPersonalisedAds(*backup) && IsChildLocked())
        return "The consent platform did not restore a backup that allows personalised ads: the player is a child.";
    // A choice set aside shows no TC string, so whoever restores backups cannot tell how old it is; it is weighed here.
    const auto created = [](const std::optional<ConsentRecord>& record) {
        return record ? TcStringCreated(record->tcString) : DateTime();
    };
    // Age matters for a choice set aside alone; one that counts can be replaced by an older backup
    // too. A backup with the same creation time is refused, and an empty one is compared as
    // DateTime().
    if (_record && !CountingLocked() && created(backup) <= created(_record))
        return "The consent platform did not restore a backup no newer than the choice that it keeps aside for an "
               "adult.";
    return std::nullopt;
}

std::optional<DesktopConsent::Refusal> DesktopConsent::RefusalLocked(bool isOptionsDialog) const {
    if (!_initialized)
        return Refusal(ConsentError::NotInitialized, "Consent has not been initialized.");
    if (isOptionsDialog && !CountingLocked())
        return Refusal(ConsentError::DialogNotRequired, "There is no choice to change yet.");
    if (!isOptionsDialog && StatusLocked() == ConsentStatus::NotRequired)
        return Refusal(ConsentError::DialogNotRequired, "Consent is not required outside a consent location.");
    return std::nullopt;
}

void DesktopConsent::Call(const std::shared_ptr<PlatformProxy>& listener, const std::string& method,
                          std::vector<PlatformValue> arguments) const {
    // An exception that left the worker's function would end the program, so a listener's failure
    // stops here.
    try {
        listener->Invoke(method, arguments);
    } catch (const std::exception& error) {
        LogFailure(fmt::format("The consent listener failed in {}: {}", method, error.what()));
    }
}

void DesktopConsent::Answer(const std::shared_ptr<PlatformProxy>& listener, ConsentError error,
                            std::string message) const {
    // The lock ends before Call, so a listener may ask for the status itself. A dialog requested
    // before Initialize gives onError with status 0 and error 2.
    ConsentStatus status{};
    {
        const std::lock_guard lock(_mutex);
        status = StatusLocked();
    }
    LogInformation(fmt::format("Answered error {}: {}", static_cast<int>(error), message));
    Call(listener, "onError", {static_cast<int>(status), static_cast<int>(error), std::move(message)});
}

// The worker has no engine of its own: its lines go to the main thread's log.
void DesktopConsent::LogInformation(std::string message) const {
    if (_loggingEnabled)
        _mainThread.Post([line = "Consent platform: " + std::move(message)] { LogInfo(line); });
}

void DesktopConsent::LogFailure(std::string message) const {
    _mainThread.Post([line = "Consent platform: " + std::move(message)] { LogError(line); });
}

} // namespace Quorvane::Platform
