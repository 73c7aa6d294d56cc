/*
 * Decides whether the TCF dialog is in use, prepares a consent object and shows the dialog if it
 * is required. StartAsync waits briefly for the remote configuration, initialises under a time
 * limit and then loops in ObtainTcfConsent until the dialog call ends the flow. The steps share
 * _tcfConsentDialogEnabled, which switches them all off, and _consent, which Initialize replaces
 * and Dispose drops. Coroutines therefore keep their own pointer to the consent across an await.
 */
#include "Framework/Halvex/Privacy/TCF/TcfConsentService.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Privacy/TCF/ConsentAdapterFactory.h"
#include "Framework/Logging/DebugAdapter.h"

namespace Quorvane::Framework {
namespace {

using TcfConsent::ErrorCode;
using TcfConsent::Result;
using TcfConsent::Status;
using TcfError = OrbinHalvex::HalvexException<ErrorCode>;

constexpr std::string_view Tag = "TcfConsentService";
constexpr double ConfigurationWait = 5;
constexpr double InitializationTimeout = 30;

std::string CodeName(ErrorCode code) {
    return code == ErrorCode::Native ? "Native" : EnumName(code);
}

// Native with the message "no window" becomes "(Native) no window".
std::string Describe(ErrorCode code, std::string_view message) {
    return "(" + CodeName(code) + ") " + std::string(message);
}

[[noreturn]] void ThrowUnknown(ErrorCode code) {
    throw ArgumentError("The TCF error code " + CodeName(code) + " is out of range.", CodeName(code));
}

} // namespace

Task<> TcfConsentService::StartAsync(bool isTcfConsentDialogEnabled) {
    // A source that an earlier Dispose cancelled would end this start at once.
    if (_cancellation.IsCancelled())
        _cancellation = CancellationSource();
    const CancellationToken token = _cancellation.Token();

    // Must come before Initialize, which reads the flag that this may change.
    co_await ReadAppConfiguration(token);
    try {
        // The initialisation goes on after the time-out, and its late answer still reaches the consent object.
        co_await WithTimeout(Initialize(token), InitializationTimeout);
    } catch (const TcfError& error) {
        // Known codes run from None to DialogAlreadyShowing, with Native tested apart because it
        // lies outside that range. Other codes leave StartAsync as an ArgumentError instead of a
        // warning.
        if ((error.ErrorCode() < ErrorCode::None || error.ErrorCode() > ErrorCode::DialogAlreadyShowing) &&
            error.ErrorCode() != ErrorCode::Native)
            ThrowUnknown(error.ErrorCode());
        _log.LogWarning(Tag, Describe(error.ErrorCode(), error.what()));
        // Without an initialised consent the dialog is not tried; the start itself still counts as
        // ended normally.
        co_return;
    }
    if (isTcfConsentDialogEnabled)
        co_await ObtainTcfConsent(token);
}

Task<> TcfConsentService::ReadAppConfiguration(CancellationToken token) {
    const auto fetched = [&configuration = _configuration] {
        return configuration.CurrentAppConfigStatus() == AppConfigStatus::Fetched;
    };
    // WhenAny gives the index of the task that ended first: 0 for the configuration, 1 for the
    // delay. A configuration that arrives after 7 s loses to the 5 s delay, so the flag keeps the
    // value it had.
    const std::size_t first = co_await WhenAny(WaitUntil(fetched, token), Delay(ConfigurationWait, token));
    if (first != 0) {
        _log.LogWarning(Tag, "Reading app configuration operation time out!");
        co_return;
    }
    _tcfConsentDialogEnabled = _configs.Data().tcfConsentDialogEnabled;
}

Task<> TcfConsentService::Initialize(CancellationToken token) {
    if (!_tcfConsentDialogEnabled)
        co_return;
    // Stored before the initialisation ends, so the other methods can already reach a consent that
    // is still being initialised or has failed to.
    _consent = _factory.Create();
    // Keeps the object alive through the await even if Dispose resets _consent meanwhile.
    const std::shared_ptr<IConsentAdapter> consent = _consent;
    const Result result = co_await consent->InitializeAsync(nullptr, token);
    if (!result)
        throw TcfError(result.errorCode, result.errorMessage.value_or(""));
    _log.Log(Tag, "Initialization operation completed successfully.");
}

Task<> TcfConsentService::ObtainTcfConsent(CancellationToken token) {
    while (_tcfConsentDialogEnabled) {
        if (!_consent)
            co_await Initialize(token);
        const std::shared_ptr<IConsentAdapter> consent = _consent;
        const Result result = co_await consent->ShowDialogIfRequiredAsync(token);
        switch (result.errorCode) {
        case ErrorCode::None:
            // None ends the flow only together with a result that reads as success; otherwise it
            // is treated like an unknown code.
            if (result)
                co_return;
            ThrowUnknown(result.errorCode);
        // The break leaves the switch and not the loop, so the dialog is asked for again on the
        // consent object that Initialize has just made.
        case ErrorCode::NotInitialized: co_await Initialize(token); break;
        case ErrorCode::AlreadyDisposed:
        case ErrorCode::DialogNotAvailable:
        case ErrorCode::DialogNotRequired:
        case ErrorCode::DialogAlreadyShowing:
        case ErrorCode::Native:
            // These codes end the flow with a log entry and no exception, so the caller sees a
            // normal end.
            _log.LogError(Tag, Describe(result.errorCode, result.errorMessage.value_or("")));
            co_return;
        default: ThrowUnknown(result.errorCode);
        }
    }
}

bool TcfConsentService::IsOptionsDialogRequired() {
    return _tcfConsentDialogEnabled && _consent && _consent->IsOptionsDialogRequired();
}

Task<> TcfConsentService::OnShowOptionsDialogButtonClicked() {
    if (!_tcfConsentDialogEnabled || !_consent)
        co_return;
    const std::shared_ptr<IConsentAdapter> consent = _consent;
    co_await consent->ShowDialogAsync(true, _cancellation.Token());
}

bool TcfConsentService::IsConsentGiven() {
    if (!_consent)
        return false;
    const Status status = _consent->GetStatus();
    // A player who needs no consent counts as having given it; any other status reads false.
    return status == Status::Obtained || status == Status::NotRequired;
}

void TcfConsentService::Dispose() {
    // The check lets Dispose run twice. The cancelled source stays in place until the next
    // StartAsync replaces it.
    if (!_cancellation.IsCancelled())
        _cancellation.Cancel();
    _consent.reset();
}

} // namespace Quorvane::Framework
