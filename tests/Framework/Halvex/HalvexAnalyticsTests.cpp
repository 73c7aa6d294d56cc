// The backend's analytics channel in the framework, against the local backend.
#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Halvex/Analytics/HalvexAnalyticsService.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexAnalyticsProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"
#include "GameSupport/MockProviders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

// The preferences entry that holds the user properties as one JSON object. It is read here
// directly to see what would survive a restart.
constexpr std::string_view FieldsKey = "Halvex.Profile.Fields.Save";
// The limit for waits that include a login or the delivery of an event, given in place of the
// helpers' default.
constexpr double Minutes = 600;

// The co_return is never reached, but it makes this a coroutine. The error is therefore carried by
// the task and met by whoever awaits it; without it, the call itself would throw.
Task<> FailingRefresh() {
    throw Error("The store is closed.");
    co_return;
}

// Runs the analytics channel with the real services over a local backend. A test launches the
// engine, may set properties early, starts the services in order, and then compares the events
// that arrived with the fields saved in the preferences.
class HalvexAnalytics : public Testing::BackendTest {
protected:
    HalvexAnalytics() { Launch(); }

    // Can be called again within a test to play a new run of the application. Saved preferences
    // and the backend's state carry over, while the services are new and must be started again.
    void Launch(bool offline = false, IIAPProvider* purchases = nullptr) {
        StartEngine(offline);
        Container& container = GetScene().GetContainer();
        if (purchases)
            // The installer binds the purchase service too; this one comes first for the channel.
            container.BindInstance<IIAPProvider>(*purchases).OnlyFor<HalvexAnalyticsService>();
        InstallBackendServices();
        // Comes after all bindings, so that the replaced purchase service is in place when the
        // container starts.
        container.Start();
    }

    IHalvexAnalyticsProvider& Analytics() { return Service<IHalvexAnalyticsProvider>(); }

    void LogIn() {
        // The handler has to be set up before the session.
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
        // After an offline launch the session is not ready, and there is no token to read.
        if (Service<ISessionProvider>().IsReady())
            KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    }
    void StartUp() {
        LogIn();
        // The channel starts last because it needs the session; without one it stays not ready and
        // can be started again later.
        Finish(Service<IHalvexAnalyticsInitializer>().LoadInitAsync());
    }

    /// The parameters of every event of that name that arrived, whatever their order.
    std::vector<nlohmann::json> Arrived(std::string_view name) const {
        std::vector<nlohmann::json> found;
        for (const LocalBackend::AnalyticsEvent& event : backend.AnalyticsEvents()) {
            if (event.name == name)
                found.push_back(nlohmann::json::parse(event.parameters));
        }
        return found;
    }
    /// The parameters of the one event of that name, once it has come.
    nlohmann::json Sent(std::string_view name) {
        EXPECT_TRUE(RunUntil([&] { return !Arrived(name).empty(); }, Minutes)) << name;
        // Keeps running after the first arrival so that a second copy of the event would turn up
        // and break the count of one.
        RunSeconds(10);
        const auto found = Arrived(name);
        EXPECT_EQ(found.size(), 1u) << name;
        // Gives JSON null when nothing came, so the caller's comparison fails rather than an index
        // running past the end.
        return found.empty() ? nlohmann::json() : found[0];
    }
    // An entry that was never saved reads as JSON null, which differs from an empty object.
    nlohmann::json SavedFields() { return nlohmann::json::parse(Get<Preferences>().GetString(FieldsKey, "null")); }
};

TEST_F(HalvexAnalytics, EventsCarryTheUserPropertiesButNeverTheDeviceIds) {
    // An event tracked before the start is dropped, not queued: it neither arrives nor is logged,
    // as the end of the test checks.
    Analytics().TrackEvent("too early");
    Analytics().SetUserProperty("level", 3, false);
    // Before the start the first value of a key stays, so level is sent as 3. Once the channel is
    // ready a new value replaces the old, as the 5 below shows.
    Analytics().SetUserProperty("level", 4, false);
    StartUp();
    ASSERT_TRUE(Analytics().IsReady());
    // The two device ids are saved with the other properties but left out of every event.
    Analytics().SetUserProperties({{"idfa", "abc"}, {"cohort", "b"}, {"adjust_device_id", "d"}}, false);
    // The event brings its own up.cohort, and the user property of that name overrides it: "b"
    // arrives, not "mine".
    Analytics().TrackEvent("won", {{"up.cohort", "mine"}, {"score", 7}});
    EXPECT_EQ(Sent("won"), nlohmann::json({{"score", 7}, {"up.cohort", "b"}, {"up.level", 3}}));
    EXPECT_EQ(SavedFields(),
              nlohmann::json({{"level", 3}, {"idfa", "abc"}, {"cohort", "b"}, {"adjust_device_id", "d"}}));

    Analytics().SetUserProperty("level", 5, false);
    Analytics().TrackEvent("next");
    EXPECT_EQ(Sent("next")["up.level"], 5);
    EXPECT_TRUE(Arrived("too early").empty());
    EXPECT_EQ(TimesHeard("Tracking Halvex Event : too early"), 0);
}

TEST_F(HalvexAnalytics, AValueSetOnceReadyIsNotUndoneByTheNextStartUp) {
    // Held back until the start applies it. If it were kept after that, the second start would put
    // 1 back over the 2 set in between.
    Analytics().SetUserProperty("level", 1, false);
    StartUp();
    Analytics().SetUserProperty("level", 2, false);
    // Disposes the services within the same container, so they keep their objects and are started
    // a second time.
    for (IOrbinFrameworkDisposable* service : GetScene().GetContainer().ResolveAll<IOrbinFrameworkDisposable>())
        service->Dispose();
    StartUp();
    Analytics().TrackEvent("restarted");
    EXPECT_EQ(Sent("restarted")["up.level"], 2);
}

TEST_F(HalvexAnalytics, UnreadableSavedFieldsAreTakenAsNoneAndTheDefaultsAreSetEmpty) {
    // Covers text that does not parse as well as valid JSON that is not an object; neither may
    // stop the channel from starting.
    for (const char* damaged : {"{", "[1]", "null", ""}) {
        Launch();
        // Set after the launch, which makes new settings, and before the start, which reads them.
        Service<OrbinFrameworkSettings>().defaultUserProperties = {{"first"}, {"second"}};
        Get<Preferences>().SetString(FieldsKey, damaged);
        StartUp();
        EXPECT_TRUE(Analytics().IsReady()) << damaged;
        EXPECT_EQ(SavedFields(), nlohmann::json({{"first", ""}, {"second", ""}})) << damaged;
    }
}

TEST_F(HalvexAnalytics, PropertiesSetBeforeTheChannelIsReadyAddToTheSavedOnes) {
    StartUp();
    Analytics().SetUserProperties({{"a", 1}}, false);

    Launch(true);
    // Held in memory at this point, while "a" exists only in the preferences of the earlier run.
    Analytics().SetUserProperties({{"b", 2}}, false); // Before there is a session.
    StartUp();
    EXPECT_FALSE(Analytics().IsReady());
    // With no session the start has still merged the earlier values, so this one joins both and
    // the saved object holds all three.
    Analytics().SetUserProperties({{"c", 3}}, false);
    EXPECT_EQ(SavedFields(), nlohmann::json({{"a", 1}, {"b", 2}, {"c", 3}}));

    Get<Application>().SetNetworkReachable(true);
    Finish(Service<ISessionProvider>().RetryLogin(), Minutes);
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    // The first start found no session, so the channel has to be started again after the login
    // succeeds.
    Finish(Service<IHalvexAnalyticsInitializer>().LoadInitAsync());
    Analytics().TrackEvent("online");
    EXPECT_EQ(Sent("online"), nlohmann::json({{"up.a", 1}, {"up.b", 2}, {"up.c", 3}}));
}

TEST_F(HalvexAnalytics, AValueSetBeforeThereIsASessionWinsOverTheSavedOne) {
    StartUp();
    Analytics().SetUserProperties({{"a", 1}, {"b", 1}}, false);

    Launch();
    Analytics().SetUserProperties({{"a", 2}}, false);
    StartUp();
    Analytics().TrackEvent("started");
    // The merge goes key by key: "a" takes the newer 2, and "b", not set in this run, keeps its
    // saved 1.
    EXPECT_EQ(Sent("started"), nlohmann::json({{"up.a", 2}, {"up.b", 1}}));
    EXPECT_EQ(SavedFields(), nlohmann::json({{"a", 2}, {"b", 1}}));
}

TEST_F(HalvexAnalytics, EventsThatFindTheBackendDownArriveAfterTheNextStart) {
    StartUp();
    backend.TakeDown();
    Analytics().TrackEvent("while down");
    RunSeconds(30);
    // Launched before the backend is up again, so the old run has no chance to deliver the event
    // and only the stored copy can arrive.
    Launch();
    backend.BringUp();
    StartUp();
    EXPECT_TRUE(Sent("while down").is_object());
}

TEST_F(HalvexAnalytics, ACatalogIsRefreshedOnlyWhenAskedAndItsFailureStaysWithTheChannel) {
    // Strict, so a refresh without an expectation fails the test. That covers the early call,
    // although it asks for a refresh, and the later call that does not ask.
    testing::StrictMock<Testing::MockIAPProvider> purchases;
    Launch(false, &purchases);
    Analytics().SetUserProperties({{"a", 1}}, true); // Before there is a session.
    StartUp();
    EXPECT_CALL(purchases, RefreshCatalog()).WillOnce(FailingRefresh);
    Analytics().SetUserProperty("b", 2, true);
    Analytics().SetUserProperties({{"c", 3}}, false);
    RunSeconds(1);
    // The failed refresh ends as one log line; the call that set the property has already returned
    // normally.
    EXPECT_EQ(TimesHeard("The store is closed."), 1);
}

TEST_F(HalvexAnalytics, AFrameworkRestartStartsItOnceMoreAndAReloadOnlyMovesItToTheNewSession) {
    StartUp();
    // Two rounds show that the services can be disposed and started repeatedly, not just once.
    for (const int run : {1, 2}) {
        for (IOrbinFrameworkDisposable* service : GetScene().GetContainer().ResolveAll<IOrbinFrameworkDisposable>())
            service->Dispose();
        EXPECT_FALSE(Analytics().IsReady());
        Analytics().TrackEvent("disposed");
        StartUp();
        Analytics().TrackEvent("run " + std::to_string(run));
        EXPECT_TRUE(Sent("run " + std::to_string(run)).is_object());
    }
    EXPECT_TRUE(Arrived("disposed").empty());

    Analytics().SetUserProperties({{"kept", 1}}, false);
    // The account line is logged when the channel starts, so an unchanged count after the reload
    // shows that it moved to the new session without a full start.
    const int starts = TimesHeard("Account Id : ");
    Service<IHalvexHandlerProvider>().Reload();
    // Tracked while the new session may still be logging in; it must arrive, unlike an event
    // tracked after a dispose.
    Analytics().TrackEvent("during the reload");
    ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
    EXPECT_TRUE(Analytics().IsReady());
    Analytics().TrackEvent("after the reload");
    EXPECT_EQ(Sent("during the reload")["up.kept"], 1);
    EXPECT_EQ(Sent("after the reload")["up.kept"], 1);
    EXPECT_EQ(TimesHeard("Account Id : "), starts);
    // The new session's own profile has the property too, so it was handed over and not merely
    // added to events.
    EXPECT_EQ(nlohmann::json::parse(Service<ISessionProvider>().Get()->GetProfileFieldsAsJsonString())["kept"], 1);
}

TEST_F(HalvexAnalytics, AnEventLeftUnsentByAReloadGoesOnTheNewSessionWithoutWaitingForAnother) {
    StartUp();
    backend.TakeDown();
    Analytics().TrackEvent("before the reload");
    // Gives the event time to fail against the stopped backend, so it is still unsent when the
    // session is replaced.
    RunSeconds(5);
    backend.BringUp();
    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
    Analytics().SetUserProperties({{"x", 1}}, false); // Moves the channel, and logs nothing.
    EXPECT_TRUE(Sent("before the reload").is_object());
}

} // namespace
} // namespace Quorvane::Framework
