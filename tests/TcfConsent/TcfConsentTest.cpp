/*
 * Builds the setting for the consent tests: a local backend, a registered session, and helpers
 * that drive asynchronous work to its end by running engine frames. Callback-style calls go
 * through RunToEnd, which turns a success and a failure callback into one bool. Work that involves
 * the fake platform needs both threads, so Initialize first runs frames until a request arrives,
 * then scripts the answer, then runs frames until the platform is idle. MakeConsent must come
 * before Initialize, which uses the consent it stores.
 */
#include "TcfConsent/TcfConsentTest.h"

#include "Engine/Core/Names.h"
#include "HalvexClient/Session/Session.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Quorvane::Testing {
namespace {

using namespace Veltra::Halvex;

constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

Json Listed(const std::string& id) {
    return {{"id", id},
            {"version", "1"},
            {"modified", 0},
            {"properties", Json::object()},
            {"grants", Json::array()},
            {"answerEnabled", true},
            {"sections", Json::array()}};
}

/// A callback that takes whatever the library gives.
auto Ignoring(std::function<void()> call) {
    // The call is captured by value, so the callback stays valid after the helper's argument is
    // gone.
    return [call](auto&&...) { call(); };
}

} // namespace

TcfConsentTest::TcfConsentTest() : backend({DefaultOptions().assetFolder / "backend"}) {
    backend.RecordRequests();
    // The consents are in place before the session makes its first request.
    ServeConsents();
    session = std::make_shared<Session>(IdentitySessionParameters{
        .serverUrl = backend.Url(), .clientId = backend.ClientId(), .clientSecret = backend.ClientSecret()});
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(RunToEnd([&](auto onSuccess, auto onFailure) {
        session->RegisterPlayer(onSuccess, [onFailure](Session::ErrorCode) { onFailure(); });
    }));
}

TcfConsentTest::~TcfConsentTest() {
    // Subscriptions go first, so that nothing raised while the consent and the session are
    // released reaches `events`.
    _watching.clear();
    consent.reset();
    session.reset();
    Restart(DefaultOptions()); // The engine must let go of the backend and the platform before they end.
}

void TcfConsentTest::ServeConsents(bool withTcf) {
    Json consents = Json::array({Listed("tos")});
    if (withTcf)
        consents.push_back(Listed("tcf"));
    backend.SetConsents(consents.dump());
}

void TcfConsentTest::TamperTcf(Answer answer, const Properties& answerProperties) {
    // Indexed by the enum's numeric value, so the order must follow that of Answer: 0 gives
    // "not-answered" and 2 gives "yes". A value past the end throws.
    constexpr std::array<std::string_view, 4> Names = {"not-answered", "obsolete", "yes", "no"};
    const std::string name(Names.at(static_cast<std::size_t>(answer)));
    // The change is made later, when a response passes through, so name and properties are
    // captured by value. It applies to one response, and a list without "tcf" keeps its content.
    backend.AddFault("player/consents", {.tamper =
                                             [name, answerProperties](std::string& body) {
                                                 Json answered = ParseJson(body);
                                                 for (Json& listed : answered.at("consents")) {
                                                     if (listed.at("id") == "tcf") {
                                                         listed["answer"] = name;
                                                         listed["answerProperties"] = answerProperties;
                                                     }
                                                 }
                                                 body = answered.dump();
                                             },
                                         .times = 1});
}

void TcfConsentTest::FetchConsents() {
    Consents consents(session);
    EXPECT_TRUE(RunToEnd([&](auto onSuccess, auto onError) {
        consents.GetConsents(std::nullopt, Ignoring(onSuccess), Ignoring(onError));
    }));
}

void TcfConsentTest::AnswerTcf(Answer answer, const Properties& answerProperties) {
    Consents consents(session);
    EXPECT_TRUE(RunToEnd([&](auto onSuccess, auto onError) {
        // The version has to agree with the "1" that Listed serves.
        consents.UpdateAnswer("tcf", "1", answer, answerProperties, Ignoring(onSuccess), Ignoring(onError));
    }));
}

TcfConsent::Consent& TcfConsentTest::MakeConsent() {
    consent = std::make_shared<TcfConsent::Consent>(session, classes);
    // Each handler appends to the same list, so `events` shows the order across all three kinds.
    // The subscriptions last until the fixture ends.
    _watching.push_back(consent->StatusChanged().Subscribe(
        [this](TcfConsent::IConsent&, TcfConsent::Status status) { events.push_back("status " + EnumName(status)); }));
    _watching.push_back(consent->DialogShowing().Subscribe([this](TcfConsent::IConsent&, bool isOptionsDialog) {
        events.push_back(isOptionsDialog ? "showing true" : "showing false");
    }));
    _watching.push_back(consent->DialogDismissed().Subscribe([this](TcfConsent::IConsent&, bool isOptionsDialog) {
        events.push_back(isOptionsDialog ? "dismissed true" : "dismissed false");
    }));
    return *consent;
}

void TcfConsentTest::Initialize(std::shared_ptr<const TcfConsent::Settings> settings, int status) {
    Task<TcfConsent::Result> initialization = consent->InitializeAsync(std::move(settings), {});
    // Also stops when the task ends without asking the platform, rather than running on until the
    // limit. Answer then throws, as no listener is waiting.
    ASSERT_TRUE(RunUntil([&] { return platform.Pending() > 0 || initialization.IsDone(); }));
    platform.Answer(FakeConsentPlatform::Succeed(status));
    ASSERT_TRUE(RunUntilThePlatformIsIdle());
    EXPECT_TRUE(Finish(std::move(initialization)));
}

bool TcfConsentTest::RunUntilThePlatformIsIdle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Frames must keep running here, since a script may be waiting for the main thread. Blocking
    // in WaitUntilIdle would hold up both.
    while (!platform.IsIdle()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Engine().RunFrame();
    }
    // What it posted runs in the next frame.
    Engine().RunFrame();
    return true;
}

bool TcfConsentTest::RunToEnd(const std::function<void(std::function<void()>, std::function<void()>)>& start) {
    // The flags are shared with the callbacks, so one that arrives after the wait has given up
    // still writes to live memory.
    const auto done = std::make_shared<bool>(false);
    const auto failed = std::make_shared<bool>(false);
    start([done] { *done = true; }, [done, failed] { *done = *failed = true; });
    return RunUntil([&] { return *done; }) && !*failed;
}

int TcfConsentTest::TimesLogged(std::string_view part) const {
    // Counts lines, so a line that contains the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(Logged(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

std::string TcfConsentTest::TcString(std::int64_t ticks, std::string_view rest) {
    std::string digits(6, 'A');
    // Writes six base-64 digits from the last to the first. For 65 the remainder 1 gives "B" and
    // the quotient 1 gives another, so the digits are "AAAABB" and the string starts "CAAAABB".
    // Ticks must not be negative, and anything from 64^6 up loses its high part.
    for (std::size_t i = digits.size(); i-- > 0; ticks /= 64)
        digits[i] = Digits[static_cast<std::size_t>(ticks % 64)];
    return "C" + digits + std::string(rest);
}

} // namespace Quorvane::Testing
