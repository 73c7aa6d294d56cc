// The backend's analytics channel in the framework, against the local backend.
#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexAnalyticsProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view FieldsKey = "Halvex.Profile.Fields.Save";
constexpr double Minutes = 600;

class HalvexAnalytics : public Testing::BackendTest {
protected:
    HalvexAnalytics() { Launch(); }

    void Launch(bool offline = false) {
        StartEngine(offline);
        Container& container = GetScene().GetContainer();
        DebugAdapterInstaller().InstallBindings(container);
        OrbinFrameworkSettings::Install(container);
        OrbinHalvexInstaller::Install(container);
        container.Start();
    }

    template <class T>
    T& Service() {
        return GetScene().GetContainer().Resolve<T>();
    }
    IHalvexAnalyticsProvider& Analytics() { return Service<IHalvexAnalyticsProvider>(); }

    void LogIn() {
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
        if (Service<ISessionProvider>().IsReady())
            KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    }
    void StartUp() {
        LogIn();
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
        RunSeconds(10);
        const auto found = Arrived(name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? nlohmann::json() : found[0];
    }
    nlohmann::json SavedFields() { return nlohmann::json::parse(Get<Preferences>().GetString(FieldsKey, "null")); }
};

TEST_F(HalvexAnalytics, EventsCarryTheUserPropertiesButNeverTheDeviceIds) {
    Analytics().TrackEvent("too early");
    Analytics().SetUserProperty("level", 3, false);
    Analytics().SetUserProperty("level", 4, false);
    StartUp();
    ASSERT_TRUE(Analytics().IsReady());
    Analytics().SetUserProperties({{"idfa", "abc"}, {"cohort", "b"}, {"adjust_device_id", "d"}}, false);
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
    Analytics().SetUserProperty("level", 1, false);
    StartUp();
    Analytics().SetUserProperty("level", 2, false);
    for (IOrbinFrameworkDisposable* service : GetScene().GetContainer().ResolveAll<IOrbinFrameworkDisposable>())
        service->Dispose();
    StartUp();
    Analytics().TrackEvent("restarted");
    EXPECT_EQ(Sent("restarted")["up.level"], 2);
}

TEST_F(HalvexAnalytics, UnreadableSavedFieldsAreTakenAsNoneAndTheDefaultsAreSetEmpty) {
    for (const char* damaged : {"{", "[1]", "null", ""}) {
        Launch();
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
    Analytics().SetUserProperties({{"b", 2}}, false); // Before there is a session.
    StartUp();
    EXPECT_FALSE(Analytics().IsReady());
    Analytics().SetUserProperties({{"c", 3}}, false);
    EXPECT_EQ(SavedFields(), nlohmann::json({{"a", 1}, {"b", 2}, {"c", 3}}));

    Get<Application>().SetNetworkReachable(true);
    Finish(Service<ISessionProvider>().RetryLogin(), Minutes);
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    Finish(Service<IHalvexAnalyticsInitializer>().LoadInitAsync());
    Analytics().TrackEvent("online");
    EXPECT_EQ(Sent("online"), nlohmann::json({{"up.a", 1}, {"up.b", 2}, {"up.c", 3}}));
}

TEST_F(HalvexAnalytics, EventsThatFindTheBackendDownArriveAfterTheNextStart) {
    StartUp();
    backend.TakeDown();
    Analytics().TrackEvent("while down");
    RunSeconds(30);
    Launch();
    backend.BringUp();
    StartUp();
    EXPECT_TRUE(Sent("while down").is_object());
}

TEST_F(HalvexAnalytics, AFrameworkRestartStartsItOnceMoreAndAReloadLeavesItAlone) {
    StartUp();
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

    const int starts = TimesHeard("Account Id : ");
    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
    RunSeconds(10);
    EXPECT_TRUE(Analytics().IsReady());
    EXPECT_EQ(TimesHeard("Account Id : "), starts);
}

} // namespace
} // namespace Quorvane::Framework
