// The player's consents as the backend holds them. The start-up fetch fills a list that the privacy flows read;
// the player's answers and age go to the backend from here. Every failure is logged and nothing is thrown: a
// flag then reads false, a look-up gives none, and a task ends all the same.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "HalvexClient/Consents/Consents.h"

namespace Quorvane::Framework {

class ICultureInfo;
class IDebugAdapter;
class ISessionProvider;
class OrbinFrameworkConfigs;

class ConsentsService final : public Object, public IConsentsService {
public:
    using Answer = Veltra::Halvex::ConsentsAnswer;
    using Consent = Veltra::Halvex::ConsentsConsent;

    ConsentsService(ISessionProvider& sessionProvider, const ICultureInfo& cultureInfo, IDebugAdapter& debugAdapter,
                    const OrbinFrameworkConfigs& configs)
        : _sessionProvider(sessionProvider),
          _cultureInfo(cultureInfo),
          _debugAdapter(debugAdapter),
          _configs(configs) {}

    /// Starts over with a new consents object on the session of the moment.
    Task<> StartAsync() override;
    Task<> RefreshAsync() override;
    void Refresh(std::function<void()> onSuccess, std::function<void()> onFailed) override;
    bool IsFeatureEligible(Veltra::Halvex::ConsentsFev feature) override;
    /// Forced by the remote switch, or asked of the backend's rule where that is switched on.
    bool IsAgeCheckRequired() override;
    std::optional<Consent> GetConsent(const std::string& consentId) override;
    Task<> UpdateAnswerAsync(std::string consentId, Answer answer) override;
    Task<> SetPlayerAgeAsync(int age) override;
    /// Lets the consents object go, and ends what waits for its answers; what was fetched stays.
    void Dispose() override { Hold(nullptr); }

private:
    using Consents = Veltra::Halvex::Consents;

    /// On a live session only; none otherwise, with a warning that says why.
    std::unique_ptr<Consents> CreateConsents();
    /// The one held, made now if there is none or its session has ended since, as a backend reload ends it.
    Consents* Held();
    /// Replaces the held object. The requests of the old one will never be answered, so their waits end now.
    void Hold(std::unique_ptr<Consents> consents);
    /// Ends with whether the request succeeded, or with false when its object is let go first.
    Task<> Await(CompletionSource<bool> done);
    /// Callbacks that take the backend's list and end `done` with whether the request succeeded.
    Consents::ConsentsSuccessCallback Replacing(CompletionSource<bool> done);
    Consents::ErrorCallback Failing(CompletionSource<bool> done);

    void Debug(std::string_view message);
    void Warn(std::string_view message);
    void Fail(std::string_view message);

    ISessionProvider& _sessionProvider;
    const ICultureInfo& _cultureInfo;
    IDebugAdapter& _debugAdapter;
    const OrbinFrameworkConfigs& _configs;
    std::unique_ptr<Consents> _consents;
    std::shared_ptr<Veltra::Halvex::Session> _session;
    std::vector<CompletionSource<bool>> _waiting;
    /// The list of the last success, whole; never merged.
    std::vector<Consent> _cache;
};

} // namespace Quorvane::Framework
