/*
 * Runs the privacy flows of start-up in a fixed order and keeps a failure in one from stopping the
 * rest. LoadInitAsync lets a second caller wait for the run under way, Init checks for a session,
 * and RunSteps hands the services one by one to Step, which times them and logs what fails. _run
 * stands for the current run, and _isReady makes later calls end at once; Dispose clears both so
 * that the next start-up runs the flows again.
 */
#include "Framework/Halvex/Privacy/PrivacyProvider.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Common/TaskExtensions.h"
#include "Framework/Halvex/Privacy/Common/PrivacyWebAdapter.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/ISessionProvider.h"
#include "HalvexClient/Consents/Consents.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "PrivacyProvider";
constexpr std::string_view TimingTag = "OrbinFrameworkInitialization";

} // namespace

Task<> PrivacyProvider::LoadInitAsync() {
    // Joining the run under way keeps the flows, and with them their dialogs, from starting a
    // second time.
    if (_run && !_run->IsDone()) {
        co_await _run->Wait();
        co_return;
    }
    // The local copy stays usable when Dispose resets _run during the wait.
    const CompletionSource<> run = _run.emplace();
    co_await Init();
    run.TrySetResult();
}

void PrivacyProvider::Dispose() {
    _isReady = false;
    CancelTasks(); // A run from before must not mark the next start-up's as done.
    _run.reset();
    _consentsService.Dispose();
    _erasureService.Dispose();
    _termsService.Dispose();
    _fevService.Dispose();
    _psaService.Dispose();
    _attService.Dispose();
    _tcfConsentService.Dispose();
}

Task<> PrivacyProvider::Init() {
    if (_isReady)
        co_return;
    // Step already catches what a flow throws, so these handlers serve what happens around the
    // steps, such as the session and eligibility checks.
    try {
        if (_sessionProvider.IsReady())
            co_await RunSteps();
        else
            Warn("Session provider is not ready yet, skipping privacy initialization");
    } catch (const TimeoutError& error) {
        Warn(std::string("Privacy service time-out! ") + error.what());
    } catch (const std::exception& error) {
        Warn(fmt::format("Unexpected error in privacy initialization: {0}", error.what()));
    }
    // Set after a skipped or failed run too, so a session that becomes ready later does not bring
    // the flows back before a Dispose.
    _isReady = true;
}

Task<> PrivacyProvider::RunSteps() {
    // Comes first because the eligibility check for tracking below asks this same service.
    co_await Step([this] { return _consentsService.StartAsync(); }, "ConsentsService",
                  "Error starting consents service: ");
    co_await Step([this] { return _erasureService.StartAsync(); }, "ErasureService",
                  "Error starting erasure service: ");
    co_await Step([this] { return _termsService.StartAsync(); }, "TermsService", "Error starting terms service: ");
    co_await Step([this] { return _fevService.StartAsync(); }, "FevService", "Error starting fev service: ");
    co_await Step([this] { return _psaService.StartAsync(); }, "PsaService", "Error starting psa service: ");
    // Nothing reads the status that the tracking flow ends with: the TCF flow decides on its own.
    if (_consentsService.IsFeatureEligible(Veltra::Halvex::ConsentsFev::ATT))
        co_await Step([this] { return IgnoreResult(_attService.StartAsync()); }, "AttService",
                      "Error starting att service: ");
    co_await Step([this] { return _tcfConsentService.StartAsync(true); }, "HandleShowTcf", "Error handling TCF: ");
}

// The service is started inside the try, so one that throws before it returns a task is handled
// like one whose task fails. An erasure error "offline" is logged as "Error starting erasure
// service: offline".
Task<> PrivacyProvider::Step(std::function<Task<>()> start, std::string name, std::string failure) {
    try {
        co_await TaskExtensions::DebugTimer(start(), std::string(TimingTag), std::move(name));
    } catch (const std::exception& error) {
        Warn(failure + error.what());
    }
}

void PrivacyProvider::ShowPrivacyPage() {
    try {
        if (!_sessionProvider.IsReady())
            return Warn("Cannot show privacy page: Session provider is not ready");
        const std::shared_ptr<ISessionAdapter> session = _sessionProvider.Get();
        // The pointer is tested apart from IsReady because Open below takes the session by
        // reference.
        if (!session)
            return Warn("Cannot show privacy page: Session is null");
        _privacyWeb.Open(*session, _cultureInfo.Name(), std::nullopt);
    } catch (const std::exception& error) {
        _debugAdapter.LogError(Tag, std::string("Error showing privacy page: ") + error.what());
    }
}

bool PrivacyProvider::IsPersonalizedOffersAllowed() const {
    return _consentsService.IsFeatureEligible(Veltra::Halvex::ConsentsFev::PersonalizedOffers);
}

bool PrivacyProvider::IsOptionsDialogRequired() const {
    return _tcfConsentService.IsOptionsDialogRequired();
}

Task<> PrivacyProvider::OnShowOptionsDialogButtonClicked() {
    return _tcfConsentService.OnShowOptionsDialogButtonClicked();
}

void PrivacyProvider::Warn(std::string_view message) {
    _debugAdapter.LogWarning(Tag, message);
}

} // namespace Quorvane::Framework
