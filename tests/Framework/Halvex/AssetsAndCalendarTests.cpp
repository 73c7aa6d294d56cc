// The remote assets and the live-ops calendar, against the local backend: their start-up steps, caches and requests.
#include "Engine/Application/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/ILiveOpsCalendarProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Assets/AssetsInfo.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks how remote assets and live-ops calendars are fetched, cached and served, with a local
// backend in place of the real one. The first fixture launches an engine with just the backend
// services and lets a test run the start-up steps by hand: library, login, configuration, then
// assets or calendar. Launching again stands for a new run of the app over the same preferences,
// data folder and backend, which is how the caches are put to use. The second fixture runs the
// whole game instead and counts requests and log lines across a restart and a reload.
constexpr double Minutes = 600;
// The tests read and damage the two caches through these preference keys, behind the services'
// backs.
constexpr std::string_view AssetsCache = "HalvexAssets.Cache.save";
constexpr std::string_view CalendarCache = "HalvexLiveOpsCalendar.Cache.save";
constexpr std::string_view CalendarOn = R"({"OrbinFrameworkConfigData": {"hasHalvexLiveOpsCalendar": true}})";

class AssetsAndCalendar : public Testing::BackendTest {
protected:
    AssetsAndCalendar() { Launch(); }

    // The engine comes first because the services are installed into it and looked up from it. No
    // step is run here, so a test can also see how the services behave before login.
    void Launch(bool offline = false) {
        StartEngine(offline);
        InstallBackendServices().Start();
        Service<OrbinFrameworkConfigs>().Init();
    }

    /// The steps before the assets: the library, the login and the configuration.
    void StartUp() {
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        // The login gets a longer limit than the other steps, as it may go through several
        // attempts.
        Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
        // Get() throws while there is no session, so readiness is asked first.
        if (Session().IsReady())
            KeepSecret(Session().Get()->GetAccessTokenString());
        Finish(Service<IAppConfigurationInitializer>().PreLoadInitAsync());
    }

    ISessionProvider& Session() { return Service<ISessionProvider>(); }
    IAssetsProvider& Assets() { return Service<IAssetsProvider>(); }
    ILiveOpsCalendarProvider& Calendar() { return Service<ILiveOpsCalendarProvider>(); }
    // The step is handed back unfinished: the caller chooses to finish it or to watch it fail.
    Task<> AssetsStep() { return Service<IAssetsServiceInitializer>().LoadInitAsync(); }
    Task<> CalendarStep() { return Service<ILiveOpsCalendarInitializer>().PostLoadInitAsync(); }
    std::string Saved(std::string_view key) { return Get<Preferences>().GetString(key); }
    std::filesystem::path AssetsFolder() const { return dataFolder.Path() / "Halvex/assets_service"; }
};

TEST_F(AssetsAndCalendar, TheAssetStepLoadsTheCatalogAndRemovesObsoleteFilesOncePerVersion) {
    // Asked too early, LoadAll() gives an error result instead of throwing, and no request goes
    // out.
    const CloudData early = Finish(Assets().LoadAll());
    EXPECT_EQ(early.errorCode, Veltra::Halvex::AssetsErrorCode::ErrorOther);
    EXPECT_EQ(early.errorMessage, "Assets service not ready yet!");
    EXPECT_TRUE(backend.Received("assets/").empty());

    // The catalog does not list this file, which makes it obsolete.
    dataFolder.Write("Halvex/assets_service/old.txt", "obsolete");
    int notices = 0;
    // Adds up catalog sizes, so the 2 expected below means one notice with two entries. A second
    // notice would make it 4.
    Assets().OnMetadataLoaded = [&](const auto& catalog) { notices += static_cast<int>(catalog.size()); };
    StartUp();
    Finish(AssetsStep());
    EXPECT_TRUE(Assets().IsReady());
    EXPECT_EQ(notices, 2);
    EXPECT_THAT(Assets().GetNames(), ElementsAre("greeting.txt", "levels/weekend.json"));
    EXPECT_FALSE(exists(AssetsFolder() / "old.txt"));
    EXPECT_EQ(TimesHeard("1 obsolete asset(s) have been removed."), 1);
    // This saved version is what keeps the removal from running again on the next launch.
    EXPECT_EQ(Saved("halvex_asset_service_cached_catalog_version"), Get<Application>().Version());
    EXPECT_NE(Saved(AssetsCache).find(R"("Name":"greeting.txt")"), std::string::npos);

    const CloudData loaded = Finish(Assets().LoadAll());
    EXPECT_EQ(loaded.errorCode, std::nullopt) << loaded.errorMessage;
    EXPECT_EQ(loaded.assetsLoaded.size(), 2u);
    EXPECT_EQ(Assets().GetPath("greeting.txt"), AssetsFolder() / "greeting.txt");
    EXPECT_EQ(Assets().GetPath("never.txt"), std::nullopt);

    Launch();
    // The first run deleted the file, so it is put back to show that the second run leaves it
    // alone.
    dataFolder.Write("Halvex/assets_service/old.txt", "obsolete");
    StartUp();
    Finish(AssetsStep());
    EXPECT_TRUE(exists(AssetsFolder() / "old.txt")) << "The same version removes nothing again.";
    // The first run loads the catalog, removes by it and downloads by it; the second only loads it.
    EXPECT_EQ(backend.Received("assets/1/apps/tuppence/catalog").size(), 4u);
}

TEST_F(AssetsAndCalendar, ADownloadThatFailsGivesTheNamesAskedForAndThoseMissingWithTheCause) {
    StartUp();
    Finish(AssetsStep());
    // Only the file requests fail. The catalog is already loaded, so the name is known and the
    // error comes from the download itself.
    backend.AddFault("assets/1/apps/tuppence/files", {.status = 500, .body = "down"});
    const CloudData failed = Finish(Assets().Load({"greeting.txt"}));
    EXPECT_EQ(failed.assetsRequested, std::vector<std::string>{"greeting.txt"});
    EXPECT_EQ(failed.assetsMissing, std::vector<std::string>{"greeting.txt"});
    EXPECT_TRUE(failed.assetsLoaded.empty());
    EXPECT_TRUE(failed.errorCode);
    // A failed download leaves no file under the asset's name, which could be taken for a good
    // one.
    EXPECT_FALSE(exists(AssetsFolder() / "greeting.txt"));
    EXPECT_EQ(TimesHeard(R"(Assets download failed: ["greeting.txt"])"), 1);

    backend.ClearFaults();
    // The failure is not remembered: the same call works as soon as the backend does.
    const CloudData loaded = Finish(Assets().Load({"greeting.txt"}));
    EXPECT_EQ(loaded.errorCode, std::nullopt) << loaded.errorMessage;
    EXPECT_EQ(loaded.assetsLoaded.size(), 1u);
}

TEST_F(AssetsAndCalendar, BeforeStartUpTheCatalogRequestAndTheRemovalReportTheirFailure) {
    std::vector<std::string> failures;
    const auto failed = [&](Veltra::Halvex::AssetsErrorCode code, const std::string& message) {
        EXPECT_EQ(code, Veltra::Halvex::AssetsErrorCode::ErrorOther);
        failures.push_back(message);
    };
    // This callback takes four arguments and the removal's takes two, so the last two are passed
    // on and both failures end up in one list.
    EXPECT_FALSE(Finish(Assets().LoadMetaData(
        {}, [&](const auto&, const auto&, auto code, const std::string& message) { failed(code, message); })));
    Assets().RemoveObsoleteAssets({}, failed);
    // Two entries mean that each call reported its failure exactly once.
    EXPECT_THAT(failures, ElementsAre("Assets service not ready yet!", "Assets service not ready yet!"));
    EXPECT_TRUE(backend.Received("assets/").empty());
}

TEST_F(AssetsAndCalendar, ARemovalThatFailsIsNotTriedAgainForTheSameVersion) {
    // The second request for the catalog is the removal's.
    backend.AddFault("catalog", {.tamper = [asked = std::make_shared<int>(0)](std::string& body) {
                         if (++*asked == 2)
                             body = "{";
                     }});
    StartUp();
    Finish(AssetsStep());
    EXPECT_TRUE(Assets().IsReady());
    EXPECT_EQ(TimesHeard("Removing obsolete assets failed: [ErrorOther]: "), 1);
    // The version is saved although the removal failed, so obsolete files stay until the version
    // changes.
    EXPECT_EQ(Saved("halvex_asset_service_cached_catalog_version"), Get<Application>().Version());
    EXPECT_EQ(TimesHeard("Assets metadata download succeeded: "), 1);
}

TEST_F(AssetsAndCalendar, OfflineBeforeALoginOrWithoutAnAnswerTheAssetStepEndsAndTheCacheServes) {
    StartUp();
    Finish(AssetsStep());
    // Puts the file on disk, so that the offline launch has a path to give for it.
    Finish(Assets().Load({"greeting.txt"}));

    Launch(true);
    StartUp();
    Finish(AssetsStep());
    // Offline the provider stays not ready, yet names and paths still come from the saved catalog.
    // Callers that need only cached assets must not wait for IsReady().
    EXPECT_FALSE(Assets().IsReady());
    EXPECT_THAT(Assets().GetNames(), ElementsAre("greeting.txt", "levels/weekend.json"));
    EXPECT_EQ(Assets().GetPath("greeting.txt"), AssetsFolder() / "greeting.txt");

    Launch();
    // Online this time, but StartUp() was left out, so there is no login. The step ends with a log
    // line instead of waiting for one.
    Finish(AssetsStep());
    EXPECT_FALSE(Assets().IsReady());
    EXPECT_GE(TimesHeard("Nobody is logged in, so the asset catalog is not loaded."), 1);

    backend.AddFault("catalog", {.status = 500});
    StartUp();
    Finish(AssetsStep());
    EXPECT_TRUE(Assets().IsReady()) << "An unanswered request still ends the step.";
    // Ready means here that the request is over, not that a catalog came: the two names are still
    // those of the cache.
    EXPECT_EQ(Assets().GetNames().size(), 2u);
}

TEST_F(AssetsAndCalendar, ACacheThatDoesNotParseIsResetToEmpty) {
    // One text is cut off, two are JSON but no object, and one is an object whose entry has the
    // wrong kind of value.
    for (const char* damaged : {"{", "[1]", R"({"a": 1})", R"("text")"}) {
        Launch();
        // Damaged after the launch and before the first read, since it is the reading below that
        // finds the damage and writes "{}" back.
        Get<Preferences>().SetString(AssetsCache, damaged);
        Get<Preferences>().SetString(CalendarCache, damaged);
        EXPECT_THAT(Assets().GetNames(), IsEmpty()) << damaged;
        EXPECT_TRUE(Calendar().Calendars().empty()) << damaged;
        EXPECT_EQ(Saved(AssetsCache), "{}") << damaged;
        EXPECT_EQ(Saved(CalendarCache), "{}") << damaged;
    }
    // One line for each of the four damaged texts; the count runs on across launches.
    EXPECT_EQ(TimesHeard("Calendar data get exception: "), 4);
}

TEST_F(AssetsAndCalendar, TheCalendarIsFetchedWhenSwitchedOnAndCachedForAnOfflineStart) {
    StartUp();
    Finish(CalendarStep());
    EXPECT_TRUE(Calendar().IsReady()) << "Switched off, it is ready at once.";
    EXPECT_TRUE(backend.Received("eventcalendar").empty());

    // Set before the launch, because the calendar step goes by the configuration that StartUp()
    // fetches.
    backend.SetConfiguration(std::string(CalendarOn));
    Launch();
    StartUp();
    Finish(CalendarStep());
    EXPECT_TRUE(Calendar().IsReady());
    const std::string player = Session().Get()->GetCurrentPlayer()->GetPlayerId();
    ASSERT_EQ(backend.Received("eventcalendar").size(), 1u);
    EXPECT_EQ(backend.Received("eventcalendar")[0].path,
              "/eventcalendar/1/apps/tuppence/players/" + player + "/events");
    const auto main = Calendar().TryGetCalendarById("main");
    ASSERT_TRUE(main);
    ASSERT_EQ(main->events.size(), 1u);
    EXPECT_EQ(main->events[0].config["multiplier"], 2);
    EXPECT_EQ(main->events[0].endDateSec, 1767398400);
    // This asks the backend again although the calendar is known. It is the second of the two
    // requests counted at the end; the offline launch adds none.
    EXPECT_EQ(Finish(Calendar().GetDefaultCalendar())->calendarId, "main");

    Launch(true);
    StartUp();
    Finish(CalendarStep());
    // As with the assets, a cached calendar can be had while the provider is not ready.
    EXPECT_FALSE(Calendar().IsReady());
    EXPECT_EQ(TimesHeard("Initialize session first!"), 1);
    EXPECT_TRUE(Calendar().TryGetCalendarById("main"));
    EXPECT_EQ(backend.Received("eventcalendar").size(), 2u);
}

TEST_F(AssetsAndCalendar, CalendarAndPlayerIdsAreEscapedAndAnyAnswerThatIsACalendarIsKept) {
    StartUp();
    EXPECT_TRUE(Finish(Calendar().FetchCalendar("seasonal")));
    EXPECT_TRUE(Calendar().TryGetCalendarById("seasonal"));

    // Unescaped, the "&" would end the parameter and the rest would be read as another one.
    // Escaped, the space becomes %20, "&" %26, "=" %3D and "/" %2F.
    EXPECT_FALSE(Finish(Calendar().FetchCalendar("a b&c=d/e")));
    EXPECT_THAT(backend.Received("eventcalendar").back().path,
                testing::EndsWith("/events?defaultCalendarId=a%20b%26c%3Dd%2Fe"));
    EXPECT_EQ(TimesHeard("Something went wrong: "), 1);

    backend.AddFault("eventcalendar", {.status = 500, .body = R"({"calendarId": "late", "events": []})", .times = 1});
    // The result tells of the failed request, while the calendar in its body is stored and saved
    // all the same. A false result therefore does not mean that nothing changed.
    EXPECT_FALSE(Finish(Calendar().FetchCalendar("late")));
    EXPECT_TRUE(Calendar().TryGetCalendarById("late")) << "An error answer that is a calendar is kept.";
    EXPECT_NE(Saved(CalendarCache).find(R"("late")"), std::string::npos);

    Launch();
    // Gives the player an id with "/" and "?" in it, which unescaped would add a path segment and
    // start a query.
    backend.AddFault("sessions/", {.tamper = [](std::string& body) {
                         body = std::regex_replace(body, std::regex(R"("id":"[^"]*")"), R"("id":"p/q?")");
                     }});
    StartUp();
    // With an empty id the request carries no defaultCalendarId at all: the path ends in
    // "/events".
    EXPECT_FALSE(Finish(Calendar().FetchCalendar("")));
    EXPECT_THAT(backend.Received("eventcalendar").back().path, testing::EndsWith("/players/p%2Fq%3F/events"));
}

TEST_F(AssetsAndCalendar, AnAnswerOfSuccessMakesTheCalendarReadyEvenWithoutACalendarInIt) {
    StartUp();
    backend.AddFault("eventcalendar", {.status = 500, .body = "[]", .times = 1});
    EXPECT_FALSE(Finish(Calendar().FetchCalendar("main")));
    EXPECT_FALSE(Calendar().IsReady());

    // The body is the same as before and only the status differs. Readiness follows the status;
    // the result also needs a calendar in the body, so it is false both times.
    backend.AddFault("eventcalendar", {.status = 200, .body = "[]", .times = 1});
    EXPECT_FALSE(Finish(Calendar().FetchCalendar("main")));
    EXPECT_TRUE(Calendar().IsReady());
    EXPECT_TRUE(Calendar().Calendars().empty());
    EXPECT_EQ(TimesHeard("Something went wrong: "), 2);
}

TEST_F(AssetsAndCalendar, AStartUpFetchSlowerThanFiveSecondsFailsTheStepButStillArrives) {
    backend.SetConfiguration(std::string(CalendarOn));
    Launch();
    StartUp();
    // The request goes out but gets no answer while this fault stands.
    backend.AddFault("eventcalendar", {.silent = true});
    const double start = Get<Time>().Now();
    EXPECT_THROW(Finish(CalendarStep()), TimeoutError);
    // The step has to give up between 4.7 and 5.3 seconds after it began.
    EXPECT_NEAR(Get<Time>().Now() - start, 5, 0.3);
    EXPECT_FALSE(Calendar().IsReady());

    backend.ClearFaults();
    // No second step is run: the calendar becomes ready from the fetch that the failed step left
    // behind.
    ASSERT_TRUE(RunUntil([&] { return Calendar().IsReady(); }));
    EXPECT_TRUE(Calendar().TryGetCalendarById("main"));
}

/// The shipped game's start-up, with the calendar switched on.
class ShippedStartUp : public Testing::BackendTest {
protected:
    ShippedStartUp() {
        // Starts from the configuration shipped with the game and changes one flag, so the rest of
        // start-up runs as it does for players.
        Json configuration = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/configuration.json"));
        configuration["OrbinFrameworkConfigData"]["hasHalvexLiveOpsCalendar"] = true;
        backend.SetConfiguration(configuration.dump());
    }

    // Counts from the beginning of the test, so the numbers expected below add up over start,
    // restart and reload.
    std::size_t Asked(std::string_view endpoint) { return backend.Received(endpoint).size(); }
    /// The billing has a catalogue of its own.
    std::size_t AssetCatalogs() {
        const std::vector<LocalBackend::ReceivedRequest> requests = backend.Received("/catalog");
        return static_cast<std::size_t>(
            std::ranges::count_if(requests, [](const LocalBackend::ReceivedRequest& request) {
                return request.path.find("billing") == std::string::npos;
            }));
    }
};

TEST_F(ShippedStartUp, ARestartOrAReloadAsksForEachThingOnceMoreAndHearsEachAnswerOnce) {
    StartGame(Engine());
    ASSERT_TRUE(RunUntil(
        [&] {
            AcceptDialog();
            // Play can begin before the calendar's answer is in, so both are waited for. Otherwise
            // the counts below would depend on timing.
            return IsPlaying() && Service<ILiveOpsCalendarProvider>().IsReady();
        },
        Minutes));
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    EXPECT_EQ(AssetCatalogs(), 2u) << "Once for the catalog, once to remove what left it.";
    EXPECT_EQ(TimesHeard("Total size of assets"), 1);

    Service<IOrbinFrameworkGateway>().Restart();
    ASSERT_TRUE(RunUntil(
        [&] {
            AcceptDialog();
            return IsPlaying() && Service<ILiveOpsCalendarProvider>().IsReady();
        },
        Minutes));
    EXPECT_EQ(Asked("eventcalendar"), 2u);
    EXPECT_EQ(AssetCatalogs(), 2u) << "A framework restart keeps the assets, which it does not dispose.";

    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(
        RunUntil([&] { return Service<IAssetsProvider>().IsReady() && Service<ILiveOpsCalendarProvider>().IsReady(); },
                 Minutes));
    // Time for a doubled request or a late answer to show up before the counting.
    RunSeconds(10);
    // The reload ends the old session, so the token of the new one is taken as well.
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    EXPECT_EQ(Asked("eventcalendar"), 3u);
    // Only one more than before: the reload loads the catalog again but removes nothing, the
    // version being the same.
    EXPECT_EQ(AssetCatalogs(), 3u);
    EXPECT_EQ(TimesHeard("Got Result From Server : "), 3);
    // Start-up and reload make two; the removal's own catalog request does not log this line.
    EXPECT_EQ(TimesHeard("Assets metadata download succeeded: "), 2);
    EXPECT_EQ(TimesHeard("Total size of assets"), 1) << "Only start-up listens to the catalog.";
}

} // namespace
} // namespace Quorvane::Framework
