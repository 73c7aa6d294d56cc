/*
 * Keeps one consents object on a live session, and a cached list of the player's consents.
 * Requests take the object from Held, and their answers come back through callbacks that replace
 * the list and end a completion source. Await registers that source, and Hold ends the registered
 * ones with false whenever the object is replaced, so that a request whose object is gone does not
 * leave its caller hanging. Look-ups search the list and start no fetch, so a refresh or an
 * answered request has to fill it first.
 */
#include "Framework/Halvex/Privacy/Consents/ConsentsService.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "ConsentsService";
constexpr double StartTimeout = 30;

// Either callback of Refresh may be empty, and calling an empty std::function throws
// std::bad_function_call.
void Call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

// No consent and an unknown section both give an empty string; of sections with the same id the
// first counts.
std::string ConsentExtensions::GetSectionUrl(const std::optional<Veltra::Halvex::ConsentsConsent>& consent,
                                             const std::string& sectionId) {
    if (!consent)
        return "";
    const auto section = std::ranges::find(consent->sections, sectionId, &Veltra::Halvex::ConsentsSection::id);
    return section == consent->sections.end() ? "" : section->url;
}

// The checks go from the provider down to a live session, as each needs the result of the one
// before. An exception is logged and gives null too, so callers test only the pointer.
std::unique_ptr<Veltra::Halvex::Consents> ConsentsService::CreateConsents() {
    try {
        if (!_sessionProvider.IsReady()) {
            Warn("Session provider is not ready yet");
            return nullptr;
        }
        const std::shared_ptr<ISessionAdapter> adapter = _sessionProvider.Get();
        if (!adapter) {
            Warn("Session adapter is null");
            return nullptr;
        }
        std::shared_ptr<Veltra::Halvex::Session> session = adapter->GetAdapter();
        if (!session) {
            Warn("Halvex session is null");
            return nullptr;
        }
        if (!session->IsAlive()) {
            Warn("Halvex session is not alive");
            return nullptr;
        }
        // Kept before the move below empties the local pointer: Held asks this copy whether the
        // session under the object is still alive.
        _session = session;
        return std::make_unique<Consents>(std::move(session));
    } catch (const std::exception& error) {
        Fail(std::string("Error creating consents: ") + error.what());
        return nullptr;
    }
}

Veltra::Halvex::Consents* ConsentsService::Held() {
    // _session needs no null test here: it is set before _consents is, and Hold clears it only
    // when _consents is null. If no replacement can be made, Hold stores null, so the ended object
    // is not given out.
    if (!_consents || !_session->IsAlive())
        Hold(CreateConsents());
    return _consents.get();
}

void ConsentsService::Hold(std::unique_ptr<Consents> consents) {
    _consents = std::move(consents);
    if (!_consents)
        _session.reset();
    // The exchange empties _waiting before the first source is ended, so a wait added meanwhile
    // goes into the new list and does not disturb this loop.
    for (const CompletionSource<bool>& done : std::exchange(_waiting, {}))
        done.TrySetResult(false);
}

// A request answered before this call still ends the wait, as the result is already in the source.
// Ended sources are dropped first to keep the list from growing. The result is not passed on: the
// caller learns that the request ended, not how.
Task<> ConsentsService::Await(CompletionSource<bool> done) {
    std::erase_if(_waiting, [](const CompletionSource<bool>& waiting) { return waiting.IsDone(); });
    _waiting.push_back(done);
    co_await done.Wait();
}

Task<> ConsentsService::StartAsync() {
    try {
        Hold(CreateConsents());
        if (!_consents) {
            Warn("Failed to create consents object during startup");
            co_return;
        }
        try {
            // A fetch that answers later still fills the list.
            co_await WithTimeout(RefreshAsync(), StartTimeout);
        } catch (const TimeoutError&) {
            Warn("Timeout while refreshing consents during startup");
        } catch (const std::exception& error) {
            Warn(std::string("Error refreshing consents during startup: ") + error.what());
        }
    } catch (const std::exception& error) {
        Fail(std::string("Error starting consents service: ") + error.what());
    }
}

Task<> ConsentsService::RefreshAsync() {
    try {
        const CompletionSource<bool> done;
        // A failure ends the source with false, not with an exception, so this task ends normally
        // either way.
        Refresh([done] { done.TrySetResult(true); }, [done] { done.TrySetResult(false); });
        co_await Await(done);
    } catch (const std::exception& error) {
        Warn(std::string("Error refreshing consents: ") + error.what());
    }
}

void ConsentsService::Refresh(std::function<void()> onSuccess, std::function<void()> onFailed) {
    Consents* consents = Held();
    if (!consents) {
        Warn("Cannot refresh consents: Halvex consents object is null");
        return Call(onFailed);
    }
    try {
        consents->GetConsents(
            _cultureInfo.Name(),
            [this, onSuccess](const std::vector<Consent>& fetched) {
                // Replaced before onSuccess runs, so the callback already reads the new list. A
                // failed fetch leaves the old one as it was.
                _cache = fetched;
                Call(onSuccess);
            },
            [this, onFailed](Consents::ErrorCode code, const std::string& message) {
                Warn(fmt::format("Error getting consents: Code {0}: {1}", EnumName(code), message));
                Call(onFailed);
            });
    } catch (const std::exception& error) {
        Fail(std::string("Exception in Refresh: ") + error.what());
        Call(onFailed);
    }
}

bool ConsentsService::IsFeatureEligible(Veltra::Halvex::ConsentsFev feature) {
    return Consents::IsFeatureEligible(feature);
}

bool ConsentsService::IsAgeCheckRequired() {
    const OrbinFrameworkConfigData& data = _configs.Data();
    // With forceFevEnabled false and fevEnabled true, the library's rule decides; with both false
    // the result is false and the rule is not asked.
    return data.forceFevEnabled || (data.fevEnabled && Consents::ShouldPromptForAgeCheck());
}

std::optional<ConsentsService::Consent> ConsentsService::GetConsent(const std::string& consentId) {
    try {
        // The list is read, not asked for: once there is one it serves, whatever became of the object that fetched
        // it, as when a backend reload has ended its session and another operation has let it go.
        if (_cache.empty() && !Held()) {
            Warn("Cannot get consent: Halvex consents object is null");
            return std::nullopt;
        }
        // With an empty list and a live session, the object has been made but nothing fetched, so
        // this search gives none.
        const auto found = std::ranges::find(_cache, consentId, &Consent::id);
        return found == _cache.end() ? std::nullopt : std::optional(*found);
    } catch (const std::exception& error) {
        Fail(std::string("Error getting consent: ") + error.what());
        return std::nullopt;
    }
}

// The answer goes out with the version of the cached consent, so an id that is not in the list is
// not sent at all. The id is taken by value because the coroutine can outlive the caller's string.
Task<> ConsentsService::UpdateAnswerAsync(std::string consentId, Answer answer) {
    Consents* consents = Held();
    if (!consents) {
        Warn("Cannot update answer: Halvex consents object is null");
        co_return;
    }
    const std::optional<Consent> consent = GetConsent(consentId);
    if (!consent) {
        Warn("Cannot update answer: Consent with ID " + consentId + " not found");
        co_return;
    }
    Debug("Update answer: (" + consentId + ": " + EnumName(answer) + ").");
    const CompletionSource<bool> done;
    try {
        consents->UpdateAnswer(consentId, consent->version, answer, Replacing(done), Failing(done));
    } catch (const std::exception& error) {
        Fail(std::string("Error updating answer: ") + error.what());
        co_return;
    }
    co_await Await(done);
}

Task<> ConsentsService::SetPlayerAgeAsync(int age) {
    Consents* consents = Held();
    if (!consents) {
        Warn("Cannot set player age: Halvex consents object is null");
        co_return;
    }
    Debug(fmt::format("Set player age to {0}.", age));
    const CompletionSource<bool> done;
    try {
        consents->SetPlayerAge(age, Replacing(done), Failing(done));
    } catch (const std::exception& error) {
        Fail(std::string("Error setting player age: ") + error.what());
        co_return;
    }
    co_await Await(done);
}

// The list is replaced before the source ends, so whoever waits resumes with the new list in
// place. The callback holds a bare pointer to the service, which must outlive it.
Veltra::Halvex::Consents::ConsentsSuccessCallback ConsentsService::Replacing(CompletionSource<bool> done) {
    return [this, done](const std::vector<Consent>& consents) {
        _cache = consents;
        done.TrySetResult(true);
    };
}

Veltra::Halvex::Consents::ErrorCallback ConsentsService::Failing(CompletionSource<bool> done) {
    return [this, done](Consents::ErrorCode code, const std::string& message) {
        Fail(fmt::format("Error when requesting consents: Code {0}: {1}", EnumName(code), message));
        done.TrySetResult(false);
    };
}

void ConsentsService::Debug(std::string_view message) {
    _debugAdapter.Log(Tag, message);
}

void ConsentsService::Warn(std::string_view message) {
    _debugAdapter.LogWarning(Tag, message);
}

void ConsentsService::Fail(std::string_view message) {
    _debugAdapter.LogError(Tag, message);
}

} // namespace Quorvane::Framework
