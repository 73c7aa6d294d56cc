// The session, the remote configuration and the reload, against the local backend.
#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/Strings.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace Quorvane::Framework {
namespace {

// Checks the way from login to a usable configuration, and what happens to both when the backend
// fails, the device is offline or the library is reloaded. The fixture launches an engine with the
// backend services, and a test then runs the session step and after it the configuration step,
// finishing them or holding them open. Saved preferences and the data folder carry over from
// launch to launch, so a later one can restore the player and fall back on the cached
// configuration. Faults set on the local backend change, refuse or withhold its answers, and its
// list of received requests shows what was really sent.
constexpr std::string_view CacheKey = "HalvexAppConfiguration.Cache.save";
constexpr double Minutes = 600;

class BackendConnection : public Testing::BackendTest {
protected:
    BackendConnection() { Launch(); }

    /// A new run of the app, before its first step.
    void Launch(bool offline = false) {
        StartEngine(offline);
        InstallBackendServices().Start();
        // Starts at zero with each launch, so the tests count the notices of the current run only.
        notices = 0;
        // Subscribes to the new engine's provider before any step runs, so that the first notice
        // is not missed.
        _counting = Configuration().OnConfigSet().Subscribe([this] { ++notices; });
    }

    ISessionProvider& Session() { return Service<ISessionProvider>(); }
    IHalvexHandlerProvider& Handler() { return Service<IHalvexHandlerProvider>(); }
    IAppConfigurationProvider& Configuration() { return Service<IAppConfigurationProvider>(); }
    // The steps are returned running, which lets a test look at the services or cut in while a
    // request is out.
    Task<> SessionStep() { return Service<ISessionInitializer>().PreLoadInitAsync(); }
    Task<> ConfigurationStep() { return Service<IAppConfigurationInitializer>().PreLoadInitAsync(); }

    /// Gives the account id.
    std::string LogIn() {
        // The long limit leaves room for the waits between login attempts.
        Finish(SessionStep(), Minutes);
        KeepSecret(Session().Get()->GetAccessTokenString());
        return Session().GetHalvexAccountId();
    }

    void StartUp() {
        LogIn();
        Finish(ConfigurationStep());
    }

    /// The entry "n" of the configuration, or 0.
    int Number() { return Configuration().GetConfig<int>("n").value_or(0); }
    std::string Saved(std::string_view key) { return Get<Preferences>().GetString(key); }
    // Lines heard earlier in the test count too, so a later wait for the same text needs a higher
    // number.
    [[nodiscard]] bool RunUntilHeard(std::string_view part, int times = 1) {
        return RunUntil([&] { return TimesHeard(part) >= times; }, Minutes);
    }

    int notices = 0;

private:
    Subscription _counting;
};

TEST_F(BackendConnection, TheFirstStartRegistersAndTheSecondRestoresTheSamePlayer) {
    // Without a session Get() throws; it does not give null.
    EXPECT_THROW(Session().Get(), InvalidOperationError);
    Get<Preferences>().SetString("LastUserId", "Local-1");
    // A folder under the earlier user id. The login gives the player a new id, and the folder has
    // to move along to that name.
    dataFolder.Write("users/Local-1/notes", "kept");
    const std::string account = LogIn();
    EXPECT_TRUE(Handler().IsLoggedIn());
    EXPECT_EQ(Saved("LastUserId"), account);
    EXPECT_TRUE(exists(dataFolder.Path() / "users" / account / "notes"));

    Launch();
    // The id is known before the login: it comes from what the first run saved.
    EXPECT_EQ(Session().GetHalvexAccountId(), account);
    EXPECT_EQ(LogIn(), account);
    EXPECT_EQ(backend.Received("register").size(), 1u);
    EXPECT_EQ(Get<Preferences>().GetInt("HalvexSessionCount"), 2);
    // Stays empty because the customer is still the same. A changed customer is covered by the
    // test of the erased player.
    EXPECT_EQ(Saved("PreviousCustomerId"), "");
}

TEST_F(BackendConnection, AnAccountIdThatIsNoPlainNameMovesNoFolder) {
    dataFolder.Write("users/Local-1/notes", "kept");
    // As they stand in JSON.
    for (const std::string id : {"..", ".", "", "../x", "a/b", R"(a\\b)"}) {
        Launch();
        // The login of the pass before saved its own id here, and without this line the next one
        // would not start from Local-1.
        Get<Preferences>().SetString("LastUserId", "Local-1");
        // Otherwise the answer would still be changed by the fault of the pass before.
        backend.ClearFaults();
        backend.AddFault("sessions/", {.tamper = [id](std::string& body) {
                             body = std::regex_replace(body, std::regex(R"("id":"[^"]*")"), R"("id":")" + id + '"');
                         }});
        LogIn();
        EXPECT_TRUE(exists(dataFolder.Path() / "users/Local-1/notes")) << id;
    }
    // The last id was written with two backslashes in JSON, which parse to one. It is saved as the
    // user id even though no folder moves.
    EXPECT_EQ(Saved("LastUserId"), R"(a\b)");
}

TEST_F(BackendConnection, ABackendInTroubleIsRetriedWithTheSameTokenUntilItComesBack) {
    // Registers the player, so that the next launch has a refresh token to restore from.
    const std::string account = LogIn();
    Launch();
    // Nor does an answer that says yes in words that cannot be read.
    const LocalBackend::Fault troubles[] = {{.status = 500},
                                            {.status = 503},
                                            {.status = 408},
                                            {.status = 429},
                                            {.status = 200, .body = "<html>"},
                                            {.status = 200, .body = R"({"player": {"id": "someone"}})"}};
    for (LocalBackend::Fault fault : troubles) {
        // Each trouble strikes once, so the login gets through after six bad answers.
        fault.times = 1;
        backend.AddFault("refresh", fault);
    }
    backend.TakeDown();
    Task<> step = SessionStep();
    // One attempt must have failed on the network before the backend returns, which makes seven
    // failures together with the six faults.
    ASSERT_TRUE(RunUntilHeard("restore failed: ErrorNetworkFailure"));
    backend.BringUp();
    Finish(std::move(step), Minutes);

    // Seven failures mean seven waits, growing up to 60 seconds and staying there: 169 seconds in
    // all.
    EXPECT_GE(Get<Time>().Now(), 1 + 3 + 5 + 10 + 30 + 60 + 60);
    EXPECT_EQ(Session().GetHalvexAccountId(), account);
    std::set<std::string> tokens;
    for (const LocalBackend::ReceivedRequest& request : backend.Received("refresh"))
        tokens.insert(ParseJson(request.body)["refreshToken"].get<std::string>());
    // The set drops repeats, so a size of one shows that the same token was sent with every
    // refresh.
    EXPECT_EQ(tokens.size(), 1u);
    // Still just the first registration: trouble on the backend must not cost players their
    // account.
    EXPECT_EQ(backend.Received("register").size(), 1u);
}

TEST_F(BackendConnection, AnErasedPlayerIsRegisteredAnewInTheSameAttempt) {
    const std::string account = LogIn();
    const std::string customer = Saved("LastCustomerId");
    // The device still holds the id and token of a player that the backend no longer knows.
    backend.ErasePlayer(account);
    Launch();
    EXPECT_NE(LogIn(), account);
    EXPECT_EQ(TimesHeard("Attempt #2"), 0);
    // The customer id from before is kept, so the old identity can still be told after the new
    // registration.
    EXPECT_EQ(Saved("PreviousCustomerId"), customer);
}

TEST_F(BackendConnection, ABanHoldsStartUpUntilItIsLifted) {
    const std::string account = LogIn();
    // Given in milliseconds; GetBannedUntil() below comes to a thousandth of it in seconds,
    // 8,000,000,000.
    backend.SetBan(account, 8'000'000'000'000);
    Launch();
    Task<> step = SessionStep();
    // Hearing it twice shows that the login is tried again during the ban and does not stop at the
    // first refusal.
    ASSERT_TRUE(RunUntilHeard("Player Banned!", 2));
    EXPECT_TRUE(Session().IsPlayerBanned());
    EXPECT_EQ(ToUnixSeconds(Session().GetBannedUntil()), 8'000'000'000);
    EXPECT_FALSE(step.IsDone());

    backend.SetBan(account, std::nullopt);
    // The step that was waiting finishes by itself once the ban is lifted; no new one is started.
    Finish(std::move(step));
    EXPECT_FALSE(Session().IsPlayerBanned());
    EXPECT_EQ(Session().GetHalvexAccountId(), account);
}

TEST_F(BackendConnection, AWrongSecretNeverLogsIn) {
    Service<OrbinFrameworkSettings>().Apply({backend.Url(), "", "not-the-secret"});
    KeepSecret("not-the-secret");
    const Task<> step = SessionStep();
    // Two refusals show that the login goes on trying, and still neither the session nor the step
    // gets done.
    ASSERT_TRUE(RunUntilHeard("unable to register player: ErrorNotAvailable", 2));
    EXPECT_FALSE(Session().IsReady() || step.IsDone());
}

TEST_F(BackendConnection, AnOfflineStartUsesTheDefaultsOrTheCacheAndCanLogInLater) {
    Launch(true);
    StartUp();
    // With no network and no cache the status is None, yet the provider is ready and gives its one
    // notice, so start-up can go on with the defaults.
    EXPECT_EQ(Configuration().CurrentAppConfigStatus(), AppConfigStatus::None);
    EXPECT_TRUE(Configuration().IsReady());
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(Get<Preferences>().HasKey("LastUserId"));
    EXPECT_TRUE(backend.Received().empty());

    // The network comes back within the same run: a retried login and a second configuration step
    // are enough, with no new launch.
    Get<Application>().SetNetworkReachable(true);
    Finish(Session().RetryLogin());
    Finish(ConfigurationStep());
    EXPECT_EQ(Configuration().CurrentAppConfigStatus(), AppConfigStatus::Fetched);

    Launch(true);
    StartUp();
    // The online run above has filled the cache, so this offline start finds a configuration.
    EXPECT_EQ(Configuration().CurrentAppConfigStatus(), AppConfigStatus::Cached);
    const auto shipped = Configuration().GetConfig<OrbinFrameworkConfigData>("OrbinFrameworkConfigData").value();
    EXPECT_FALSE(shipped.AutoShowBanner() || shipped.appOpenAdOnColdStart || shipped.appOpenAdOnSoftLaunch);

    for (const char* damaged : {"null", "[1]", "{"}) {
        Get<Preferences>().SetString(CacheKey, damaged);
        // No launch is needed in between, as each run of the step reads the cache anew. Neither
        // the text that does not parse nor the two that are no object may count as Cached.
        Finish(ConfigurationStep());
        EXPECT_EQ(Configuration().CurrentAppConfigStatus(), AppConfigStatus::None) << damaged;
    }
}

TEST_F(BackendConnection, ARemoteLevelOrderReachesItsConfigObjectAndAReloadBringsTheNext) {
    auto& setup = Service<OrbinStandardSetupConfigs>();
    setup.Init();
    backend.SetConfiguration(R"({"OrbinStandardSetupConfigData": {"activeGameSetup": "first"}})");
    StartUp();
    EXPECT_EQ(setup.Data().activeGameSetup, "first");

    backend.SetConfiguration(R"({"OrbinStandardSetupConfigData": {"activeGameSetup": "second"}})");
    // Holding the old session keeps the object itself in being, so the test can see that the
    // reload ended it.
    const auto old = Session().Get();
    Handler().Reload();
    // Checked before a frame has run: session and configuration are already down when Reload()
    // returns.
    EXPECT_FALSE(old->IsAlive() || Configuration().IsReady());
    // The test runs no step here; the reload itself logs in and fetches again.
    ASSERT_TRUE(RunUntil([&] { return Configuration().IsReady(); }));
    EXPECT_EQ(setup.Data().activeGameSetup, "second");
}

TEST_F(BackendConnection, TheRuleIdsOfEachFetchedConfigurationReachItsListenerInOrder) {
    std::vector<std::vector<std::string>> heard;
    // The listener is set through the concrete class, and the cast throws if the provider is of
    // another one.
    dynamic_cast<HalvexAppConfiguration&>(Configuration()).SetOnRulesFetched([&](const std::vector<std::string>& ids) {
        heard.push_back(ids);
    });
    // Puts two rules in place of the empty lists in the answer. The fault applies once, so the
    // second fetch has none.
    const auto addRules = [](std::string& body) {
        body = Strings::ReplaceAll(body, "[]", R"([{"type": "VARIANT", "id": "b"}, {"type": "SIMPLE", "id": "a"}])");
    };
    backend.AddFault("config", {.tamper = addRules, .times = 1});
    StartUp();
    Finish(ConfigurationStep());
    // The ids keep the order of the answer, "b" before "a", and the listener also hears of a fetch
    // without rules.
    EXPECT_THAT(heard, testing::ElementsAre(testing::ElementsAre("b", "a"), testing::IsEmpty()));
}

TEST_F(BackendConnection, AConfigurationThatIsForgedMalformedOrRefusedLeavesTheGoodCache) {
    backend.SetConfiguration(R"({"n": 1})");
    StartUp();
    std::string text;
    // The entry is a number, and asking for it as text fails instead of converting it.
    EXPECT_FALSE(Configuration().TryGetValue("n", text));

    // Lengthens the signature by one character and leaves the configuration itself as it was.
    const auto forge = [](std::string& body) {
        body = Strings::ReplaceAll(body, R"("signature":")", R"("signature":"x)");
    };
    // Each case fails in its own way: wrong signature, error status, cut-off JSON, and two valid
    // texts that are no object.
    const std::pair<const char*, LocalBackend::Fault> cases[] = {
        {R"({"n": 2})", {.tamper = forge}},
        {R"({"n": 2})", {.status = 500}},
        {R"({"n": 2)", {}},
        {"null", {}},
        {"[]", {}},
    };
    for (const auto& [served, fault] : cases) {
        backend.ClearFaults();
        backend.AddFault("config", fault);
        backend.SetConfiguration(served);
        Finish(ConfigurationStep());
        EXPECT_EQ(Configuration().CurrentAppConfigStatus(), AppConfigStatus::Cached) << served;
        // Still the value of the first fetch: a bad answer changes neither the values in use nor
        // the cache.
        EXPECT_EQ(Number(), 1) << served;
    }
    // Only the forged answer fails at the signature; the others are turned down for other reasons.
    EXPECT_EQ(TimesHeard("Signature didn't match"), 1);
}

TEST_F(BackendConnection, ALateConfigurationIsTakenButNotAnnounced) {
    Get<Preferences>().SetString(CacheKey, R"({"n": 1})");
    backend.SetConfiguration(R"({"n": 2})");
    backend.AddFault("config", {.silent = true});
    LogIn();
    Get<Time>().SetScale(15); // The clock keeps to real time while the request is out.
    const double start = Get<Time>().Now();
    Finish(ConfigurationStep());
    // The wait has to end at 8 seconds, give or take 0.3, even with the clock set to run 15 times
    // as fast.
    EXPECT_NEAR(Get<Time>().Now() - start, 8, 0.3);
    EXPECT_EQ(Number(), 1);
    // Taken while the cached values are in use, to compare with the hash after the late answer.
    const int hashcode = Configuration().GetConfigsHashcode();

    backend.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return Configuration().CurrentAppConfigStatus() == AppConfigStatus::Fetched; }));
    EXPECT_EQ(Number(), 2);
    // The late answer also replaces the cache, so the next launch starts from it.
    EXPECT_EQ(Saved(CacheKey), R"({"n": 2})");
    EXPECT_NE(Configuration().GetConfigsHashcode(), hashcode);
    // The one notice is from when the step gave up waiting and used the cache. Code that reads
    // values only on a notice does not see the late ones.
    EXPECT_EQ(notices, 1);
}

TEST_F(BackendConnection, CallersDuringALoginShareItAndAForcedRetryGetsANewSession) {
    Task<> step = SessionStep();
    EXPECT_TRUE(Handler().IsLoginInProgress() && !Handler().IsLoggedIn());
    auto asked = Session().GetAsync();
    // During a login a plain retry comes back done at once, without a request of its own.
    EXPECT_TRUE(Session().RetryLogin().IsDone());
    const auto session = Finish(std::move(asked));
    EXPECT_TRUE(step.IsDone() && session->GetAccountId());
    // The step, GetAsync() and the retry have together cost one request.
    EXPECT_EQ(backend.Received().size(), 1u);

    Finish(Session().RetryLogin(true));
    EXPECT_TRUE(Handler().IsLoggedIn());
    EXPECT_NE(Session().Get(), session);
    // Unlike a reload, a forced retry does not end the old session, so code still holding it can
    // go on.
    EXPECT_TRUE(session->IsAlive());
}

TEST_F(BackendConnection, AFrameworkRestartOrAReloadDoesEverythingOnceMoreAndNoMore) {
    auto& setup = Service<OrbinStandardSetupConfigs>();
    const auto loads = [&] { return TimesHeard("GameParameterData"); };
    const auto startFramework = [&] {
        setup.Init();
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        LogIn();
        // Compared with the count just before, as the log lines of earlier runs are still in it.
        const int before = loads();
        Finish(ConfigurationStep());
        EXPECT_EQ(loads(), before + 1);
    };
    // Nothing is launched anew in this test, so notices and requests add up and each must equal
    // the number of runs.
    const auto expectRuns = [&](int runs) {
        EXPECT_EQ(notices, runs);
        EXPECT_EQ(backend.Received("sessions/").size(), static_cast<std::size_t>(runs));
        EXPECT_EQ(backend.Received("config").size(), static_cast<std::size_t>(runs));
    };
    startFramework();
    for (const int runs : {2, 3}) {
        for (IOrbinFrameworkDisposable* service : GetScene().GetContainer().ResolveAll<IOrbinFrameworkDisposable>())
            service->Dispose();
        // Disposed apart from the container's list, since startFramework() calls its Init() again
        // on the same object.
        setup.Dispose();
        startFramework();
        expectRuns(runs);
    }
    const int before = loads();
    Handler().Reload();
    ASSERT_TRUE(RunUntil([&] { return Configuration().IsReady(); }));
    // Gives a second login or fetch, if the reload had caused one, time to reach the counters.
    RunSeconds(10);
    expectRuns(4);
    EXPECT_EQ(loads(), before + 1);
    const auto libraries = std::ranges::count_if(Engine().Scenes().Persistent().Objects(),
                                                 [](const auto& object) { return object->Name() == "Halvex SDK"; });
    // Three starts and a reload must leave a single library object in the persistent scene.
    EXPECT_EQ(libraries, 1);
}

TEST_F(BackendConnection, AReloadOrAShutdownIsCleanAtEveryStageOfStartUp) {
    const std::string account = LogIn();
    for (const std::string_view heldRequest : {"", "refresh", "config"}) {
        for (const bool reload : {true, false}) {
            Launch();
            // Earlier passes have sent the same request, so the wait below looks for one more than
            // there was.
            const std::size_t before = backend.Received(heldRequest).size();
            // The configuration step comes after the login, so this stage needs a session first.
            if (heldRequest == "config")
                LogIn();
            backend.AddFault(std::string(heldRequest), {.silent = true});
            Task<> step = heldRequest == "config" ? ConfigurationStep() : SessionStep();
            // Waits until the held request is really out. An entry that names no request cuts in
            // as soon as the step has begun.
            ASSERT_TRUE(heldRequest.empty() || RunUntil([&] { return backend.Received(heldRequest).size() > before; }));
            if (!reload) {
                // Lets go of the step without finishing it, so that the launch takes the engine
                // down with the work still pending.
                std::move(step).Detach();
                Launch();
                backend.ClearFaults();
                continue;
            }
            Handler().Reload();
            // A second reload straight after the first must not double anything: one notice is
            // expected below.
            Handler().Reload();
            // The step that was cut off ends as a success, so whoever waits for it neither hangs
            // nor gets an error.
            EXPECT_TRUE(step.HasSucceeded());
            backend.ClearFaults();
            // Drops what came before, so that the count covers only the start-up after the
            // reloads.
            notices = 0;
            ASSERT_TRUE(RunUntil([&] { return Configuration().CurrentAppConfigStatus() == AppConfigStatus::Fetched; }));
            RunSeconds(10);
            EXPECT_EQ(notices, 1) << heldRequest;
            EXPECT_TRUE(Handler().IsLoggedIn());
            EXPECT_EQ(Session().GetHalvexAccountId(), account);
        }
    }
}

} // namespace
} // namespace Quorvane::Framework
