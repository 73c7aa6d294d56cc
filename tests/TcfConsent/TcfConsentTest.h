// A fixture with a local backend, a player of it logged in on the client library, and the device's consent platform
// played by a fake that answers from a thread of its own. The backend serves consents of the fixture's own, so that
// the tests do not hang on the shipped ones.
#pragma once

#include "HalvexClient/Consents/Consents.h"
#include "HalvexClient/TcfConsent/Consent.h"
#include "LocalBackend/Server.h"
#include "Support/EngineTest.h"
#include "TcfConsent/FakeConsentPlatform.h"

namespace Quorvane::Testing {

class TcfConsentTest : public EngineTest {
protected:
    using Answer = Veltra::Halvex::ConsentsAnswer;
    using Properties = std::map<std::string, std::string>;

    TcfConsentTest();
    ~TcfConsentTest() override;

    /// The terms, and the consent "tcf" unless `withTcf` is false.
    void ServeConsents(bool withTcf = true);
    /// The next fetch of the consents gives "tcf" with this answer and these answer properties, whatever the backend
    /// keeps.
    void TamperTcf(Answer answer, const Properties& answerProperties);
    /// Loads the library's consents on an object of the test's own.
    void FetchConsents();
    /// Answers "tcf" as another device of the player would, which also loads the library's consents.
    void AnswerTcf(Answer answer, const Properties& answerProperties);

    /// A consent on the session and the fake platform, whose events go to `events`.
    Veltra::Halvex::TcfConsent::Consent& MakeConsent();
    /// Initialises the consent and has the platform answer with that status.
    void Initialize(std::shared_ptr<const Veltra::Halvex::TcfConsent::Settings> settings = nullptr, int status = 2);
    /// Runs frames until the platform's thread has nothing left to do. Bounded by the wall clock, since the stepped
    /// clock races ahead of a thread that the machine is slow to run.
    [[nodiscard]] bool RunUntilThePlatformIsIdle();
    int TimesLogged(std::string_view part) const;
    /// Runs frames until `start`, given a success and a failure callback, hears from one. False after a failure.
    bool RunToEnd(const std::function<void(std::function<void()>, std::function<void()>)>& start);

    /// A TC string made at that moment, in tenths of a second since the epoch.
    static std::string TcString(std::int64_t ticks, std::string_view rest = "AAAAAAAAAA");

    LocalBackend::Server backend;
    Platform::PlatformClasses classes;
    FakeConsentPlatform platform{classes};
    std::shared_ptr<Veltra::Halvex::Session> session;
    std::shared_ptr<Veltra::Halvex::TcfConsent::Consent> consent;
    /// Such as "status Required", "showing true" and "dismissed false".
    std::vector<std::string> events;

private:
    std::vector<Subscription> _watching;
};

} // namespace Quorvane::Testing
