/*
 * Turns the client library's callbacks into awaitable steps and decides from its consents what
 * happens to the TCF data. InitializeAsync has to find or make the consents ready before
 * SyncTcfDataAsync does its work; that reads the backend's consent and the device's string and
 * gives both to Reconcile, which restores, skips or goes on to UploadBackup. The age of each side
 * comes from DecodeBase64Time. The child flag and the dialog rule read the library's consent at
 * the time of the call and need no instance, so their answers can change between calls.
 */
#include "HalvexClient/TcfConsent/ConsentsHelper.h"

#include "Engine/Tasks/Combinators.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Text/Strings.h"
#include "HalvexClient/Analytics/Analytics.h"
#include "HalvexClient/TcfConsent/Log.h"
#include "Platform/Bridge/PlatformClasses.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex::TcfConsent::Internal {
namespace {

// A character's position is its value: 'A' is 0, 'a' 26, '0' 52, '-' 62 and '_' 63, so the order
// must not change.
constexpr std::string_view Base64UrlDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
/// The TC string's creation time, in tenths of a second, is its second to seventh character.
constexpr std::size_t TimeStart = 1;
constexpr std::size_t TimeDigits = 6;
constexpr int MillisecondsPerTick = 100;

using Starter = std::function<void(Consents::ConsentsSuccessCallback, Consents::ErrorCallback)>;

/// Calls `start` with the two callbacks of a library operation, and gives the library's message if it fails.
Task<std::optional<std::string>> Failure(const Starter& start) {
    // The callbacks hold copies of the source, so they may run after this function has returned. A
    // failure with an empty message is still a failure, because the optional then holds a value.
    const CompletionSource<std::optional<std::string>> outcome;
    start([outcome](const std::vector<Consents::Consent>&) { outcome.TrySetResult(std::nullopt); },
          [outcome](Consents::ErrorCode, const std::string& message) { outcome.TrySetResult(message); });
    return outcome.Wait();
}

std::optional<std::string> AnswerProperty(const Consents::Consent& consent, const std::string& key) {
    const auto found = consent.answerProperties.find(key);
    return found == consent.answerProperties.end() ? std::nullopt : std::optional(found->second);
}

bool IsSwitchOn(const std::string& key) {
    const std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    // A missing consent or property means off, as does any text but "true": " True " is on, "1"
    // and "yes" are off.
    const std::optional<std::string> text = tcf ? AnswerProperty(*tcf, key) : std::nullopt;
    return text && Strings::EqualsIgnoringCase(Strings::Trim(*text), "true");
}

void AddUnlessEmpty(Consents::Properties& properties, const std::string& key, std::string value) {
    if (!value.empty())
        properties.emplace(key, std::move(value));
}

} // namespace

ConsentsHelper::ConsentsHelper(std::shared_ptr<Session> session, const Platform::PlatformClasses& classes)
    : _consents(std::make_unique<Consents>(std::move(session))), _inspector(classes) {}

bool ConsentsHelper::IsChild() {
    const std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    return !tcf || tcf->answer == Consents::Answer::No;
}

Task<> ConsentsHelper::InitializeAsync(CancellationToken token) {
    if (_isDisposed || _isInitialized || Consents::IsTcfConsentReady()) {
        _isInitialized = true;
        co_return;
    }
    Log::Info("Initializing Halvex consents helper.");
    const CancellationSource linked = CancellationSource::Linked({_cancellation.Token(), token});
    const std::optional<std::string> failure = co_await WithCancellation(
        Failure([this](auto onSuccess, auto onError) { _consents->GetConsents(std::nullopt, onSuccess, onError); }),
        linked.Token());
    // A failed fetch leaves the flag false, so a later call can try again, and SyncTcfDataAsync
    // declines until then.
    _isInitialized = !failure;
    if (failure)
        Log::Error("Failed to initialize Halvex consents helper: " + *failure);
    else
        Log::Info("Successfully initialized Halvex consents helper.");
}

Task<> ConsentsHelper::SyncTcfDataAsync(CancellationToken token) {
    // Also taken when the fetch failed or the library's consents are not ready, so the consent can
    // go on to initialise without a synchronisation. Clearing the flag lets a later
    // InitializeAsync fetch again.
    if (_isDisposed || !_isInitialized || !Consents::IsTcfConsentReady()) {
        Log::Error("Failed to synchronize TCF consents data with Halvex consents data because class has already been "
                   "disposed.");
        _isInitialized = false;
        co_return;
    }
    Log::Info("Synchronizing TCF consents data with Halvex consents data.");
    const CancellationSource linked = CancellationSource::Linked({_cancellation.Token(), token});
    std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    if (tcf)
        co_await Reconcile(std::move(*tcf), _inspector.GetTcfString(), linked.Token());
}

Task<> ConsentsHelper::Reconcile(Consents::Consent tcf, std::string deviceString, CancellationToken token) {
    const std::string backendString = AnswerProperty(tcf, "tcstring").value_or("");
    const DateTime backendTime = DecodeBase64Time(backendString);
    const DateTime deviceTime = DecodeBase64Time(deviceString);
    // Returns without an error; Consent::InitializeAsync checks its token itself afterwards.
    if (token.IsCancelled())
        co_return;
    // Two missing strings both decode to the epoch, so with no data anywhere neither side is newer
    // and the next branch ends it. With the backend's string at tick 1010 and the device's at 1000
    // the backup is restored; with the times swapped the device's data is uploaded. A backend that
    // is newer but holds no backup changes nothing.
    if (backendTime > deviceTime) {
        const std::string backup = AnswerProperty(tcf, "tcdata").value_or("");
        if (!backup.empty()) {
            Log::Info("Synchronizing TCF consents data and restoring backup from Halvex consents data.");
            // A backup that the platform refuses must not keep the consent from starting at every launch.
            try {
                _inspector.ImportBackup(backup);
            } catch (const Platform::PlatformError&) {
                Log::Error("Failed to restore the TCF consents backup from Halvex consents data.",
                           std::current_exception());
            }
        }
    } else if (deviceTime == DateTime()) {
        Log::Info("Synchronization of TCF consents data skipped because there is no TCF data on the device.");
    } else if (backendString == deviceString &&
               AnswerProperty(tcf, "addtlconsents") == _inspector.GetAdditionalConsentsString()) {
        Log::Info("Synchronization of TCF consents data skipped because both the TCF string and non-TCF consents are "
                  "the same as the ones in the Halvex backend.");
    } else {
        Log::Info("Synchronizing TCF consents data and uploading backup to Halvex backend.");
        co_await UploadBackup(token);
    }
}

Task<> ConsentsHelper::UploadBackup(CancellationToken token) {
    const std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    // The answer is addressed by the consent's id and version, so without a consent there is
    // nothing to update.
    if (!tcf) {
        Log::Error("Failed to upload TCF consents backup to Halvex backend because no TCF consent was found in Halvex "
                   "consents.");
        co_return;
    }
    Log::Info("Uploading TCF consents backup to Halvex backend.");
    const CancellationSource linked = CancellationSource::Linked({_cancellation.Token(), token});
    Consents::Properties properties;
    AddUnlessEmpty(properties, "tcdata", _inspector.ExportBackup());
    AddUnlessEmpty(properties, "tcstring", _inspector.GetTcfString());
    AddUnlessEmpty(properties, "addtlconsents", _inspector.GetAdditionalConsentsString());
    // The last point at which a cancelled token keeps the backup from being sent. UpdateAnswer is
    // given no token, so a later cancel concerns the wait for its outcome.
    if (linked.IsCancelled())
        co_return;
    const std::optional<std::string> failure = co_await WithCancellation(
        Failure([&](auto onSuccess, auto onError) {
            _consents->UpdateAnswer(tcf->id, tcf->version, Consents::Answer::Yes, properties, onSuccess, onError);
        }),
        linked.Token());
    if (failure)
        Log::Error("Failed to upload TCF consents backup to Halvex backend: " + *failure);
    else
        Log::Info("Successfully uploaded TCF consents backup to Halvex backend.");
}

bool ConsentsHelper::IsDialogDisabled() {
    return IsSwitchOn("prompt-disabled");
}

bool ConsentsHelper::IsDialogForced() {
    return IsSwitchOn("prompt-forced");
}

bool ConsentsHelper::IsTcfDialogRequired() {
    const std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    return (tcf && tcf->answer == Consents::Answer::NotAnswered) || IsDialogForced();
}

bool ConsentsHelper::IsDialogRequired(Status platformStatus, bool isDebug) {
    // NotRequired and the disabling switch beat everything below, debug mode included. Required
    // with "prompt-disabled" on gives false, while Obtained with "prompt-forced" on and no
    // disabling gives true.
    if (platformStatus == Status::NotRequired || IsDialogDisabled())
        return false;
    return isDebug || platformStatus == Status::Required || IsTcfDialogRequired();
}

void ConsentsHelper::RecordDialogAnalytics(bool isOptionsDialog, bool isShowing, bool isSuccess, Status status) {
    if (!isShowing)
        return Analytics::LogStatic("sdk_tcf_consent_closed", {{"is_options_dialog", isOptionsDialog}});
    const std::optional<Consents::Consent> tcf = Consents::GetTcfConsent();
    Analytics::LogStatic("sdk_tcf_check_show_consent",
                         {{"consent_answer", tcf ? Strings::ToLower(EnumName(tcf->answer)) : "unknown"},
                          {"popup_version", tcf ? tcf->version : ""},
                          {"cmp_status", Strings::ToLower(EnumName(status))},
                          {"consent_shown", isSuccess},
                          {"prompt_disabled", IsDialogDisabled()},
                          {"prompt_forced", IsDialogForced()},
                          {"is_options_dialog", isOptionsDialog}});
}

DateTime ConsentsHelper::DecodeBase64Time(std::string_view tcString) {
    if (tcString.size() < TimeStart + TimeDigits)
        return {};
    // The digits are read as a base-64 number, highest first. "CAAABAA" has the time digits
    // "AAABAA", so 1 * 64 * 64 = 4,096 ticks, or 409,600 milliseconds after the epoch.
    std::int64_t ticks = 0;
    for (const char digit : tcString.substr(TimeStart, TimeDigits)) {
        const std::size_t value = Base64UrlDigits.find(digit);
        ticks = ticks * 64 + (value == std::string_view::npos ? -1 : static_cast<std::int64_t>(value));
    }
    return DateTime(std::chrono::milliseconds(ticks * MillisecondsPerTick));
}

void ConsentsHelper::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    // Waiting operations are cancelled before the library object is disposed. The early return
    // above matters because Consent::Dispose and the destructor both come here.
    _cancellation.Cancel();
    _consents->Dispose();
}

} // namespace Quorvane::Veltra::Halvex::TcfConsent::Internal
