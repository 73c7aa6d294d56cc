/*
 * Checks the backend services for saving, cameras, stopwatches and scenes, and the indexed
 * settings that look up data by id. The save tests need just an engine and its preferences, while
 * most of the others boot the whole game and resolve the services from it. One scene test restarts
 * the engine on a temporary asset folder and builds its service by hand, to control which scenes
 * exist.
 */
#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "GameSupport/GameTest.h"
#include "Systems/Backend/CameraSystem/CameraService.h"
#include "Systems/Backend/SaveSystem/SaveService.h"
#include "Systems/Backend/SceneSystem/SceneService.h"
#include "Systems/Backend/StopwatchSystem/ManuelStopwatch.h"
#include "Systems/Backend/StopwatchSystem/StopwatchService.h"
#include "Systems/Tools/ServiceInstallers/DataServiceSettings.h"

namespace Quorvane {
namespace {

class SaveServiceTest : public Testing::EngineTest {
protected:
    // Declared ahead of the store, which is constructed from it.
    Preferences& _preferences = Get<Preferences>();
    SaveSystem::SaveService _store{_preferences};
};

TEST_F(SaveServiceTest, AMissingOrEmptyEntryTakesTheDefault) {
    _preferences.SetString("int", "");
    EXPECT_EQ(_store.Get("int", 1), 1);
    // The first Get wrote its default of 1 into the entry, so a later default of 5 no longer
    // matters.
    EXPECT_EQ(_store.Get("int", 5), 1);
    _store.Get("double", 25.0);
    _store.Get<std::vector<std::string>>("list");
    EXPECT_EQ(_preferences.GetString("double"), "25.0");
    EXPECT_EQ(_preferences.GetString("list"), "[]");
}

// Unlike an empty entry, a text that does not fit the type is left as it was, and nothing is
// logged. 1.5 is no whole number, and 99999999999 is beyond a 32-bit int.
TEST_F(SaveServiceTest, AnUnreadableEntryGivesTheDefaultAndStays) {
    for (const char* text : {"word", "null", "1.5", "[1]", "99999999999"}) {
        _preferences.SetString("key", text);
        EXPECT_EQ(_store.Get("key", 7), 7) << text;
        EXPECT_EQ(_preferences.GetString("key"), text);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(SaveServiceTest, ReportsWhatItDeletesAndWhatItCannotStore) {
    _store.Set("", 1);
    _store.Set("a", 1);
    _store.Delete("a");
    // The key is already gone, which gives the "does not exist" message.
    _store.Delete("a");
    // Written past the store, to show that DeleteSave clears entries that the store never made.
    _preferences.SetInt("foreign", 1);
    _store.DeleteSave();
    EXPECT_FALSE(_store.Has("foreign"));
    for (const char* line : {"Set error: Key is null or empty.", "Key deleted successfully: a", "Key does not exist: a",
                             "Save deleted successfully."})
        EXPECT_TRUE(WasLogged(std::string("Quorvane.SaveSystem.SaveService:") + line)) << line;
}

using BackendServiceTest = Testing::GameTest;

TEST_F(BackendServiceTest, OneVirtualCameraIsActiveAtATime) {
    Boot();
    auto& cameras = Resolve<ICameraService>();
    EXPECT_EQ(cameras.UICamera(), &Resolve<Camera>("UICamera"));
    auto& a = GameScene().CreateObject("A").Add<VirtualCamera>();
    auto& b = GameScene().CreateObject("B").Add<VirtualCamera>();
    cameras.SetActiveCamera(&a);
    cameras.SetActiveCamera(&b);
    // A null camera changes nothing: b stays active.
    cameras.SetActiveCamera(nullptr);
    EXPECT_TRUE(!a.IsEnabled() && b.IsEnabled());
    cameras.CloseActiveCamera();
    // After the close no camera is active, and choosing a must not bring b back.
    cameras.SetActiveCamera(&a);
    EXPECT_TRUE(a.IsEnabled() && !b.IsEnabled());
}

TEST_F(BackendServiceTest, AStopwatchLeavesOutTheBackgroundAlsoAfterTheSceneWasReloaded) {
    Boot();
    for (int load = 0; load < 2; ++load) {
        auto& stopwatch = Resolve<StopwatchSystem::ManuelStopwatch>();
        auto& neverStarted = Resolve<StopwatchSystem::ManuelStopwatch>();
        stopwatch.StartTimer();
        // One second in front, ten in the background and one more in front: 2 s are measured, not
        // 12. The second that runs after StopTimer does not count either.
        for (const bool paused : {false, true, false}) {
            Get<Application>().SetPaused(paused);
            RunSeconds(paused ? 10 : 1);
        }
        stopwatch.StopTimer();
        RunSeconds(1);
        EXPECT_NEAR(stopwatch.GetDuration(), 2, 0.01);
        EXPECT_EQ(neverStarted.GetDuration(), 0);
        // Two stopwatches were resolved, and on the second pass the scene was loaded anew, yet
        // there must be a single broadcaster.
        EXPECT_EQ(Engine().Scenes().FindAll<StopwatchSystem::ApplicationPauseBroadcaster>().size(), 1u);
        Engine().Scenes().Load("MainScene", LoadSceneMode::Single);
    }
}

TEST_F(BackendServiceTest, TheSceneServiceCanUnloadItsOwnScene) {
    Boot();
    // The name matches whatever its case. The waiting task ends as cancelled, since the service
    // goes away with the scene it unloads, but the unloading is still carried out.
    EXPECT_THROW(Finish(Resolve<ISceneService>().UnloadScene("mainscene")), CancelledError);
    EXPECT_FALSE(Engine().Scenes().FindLoaded("MainScene"));
}

TEST_F(BackendServiceTest, ScenesLoadTogetherAndUnloadOnce) {
    const Testing::TemporaryFolder folder;
    RuntimeOptions options = DefaultOptions();
    options.assetFolder = folder.Path();
    Restart(options);
    ProjectSettings project;
    project.scenes = {"First.json", "A.json", "B.json"};
    // The files have to exist before Boot; an empty JSON object is enough for a scene.
    for (const std::string& path : project.scenes)
        folder.Write(path, "{}");
    // Taken after Restart, because the earlier engine and its scene manager are gone.
    SceneManager& scenes = Engine().Scenes();
    scenes.Boot(project);
    SceneSystem::SceneServiceSettings settings;
    settings.allData = {{"A", SceneReference("A.json")}};
    SceneSystem::SceneService service(settings, scenes, Engine().Assets());

    // Left running while A loads, so two loads overlap. The reference names another folder, yet it
    // finds B.json in the project.
    const Task<> other = service.LoadScene(SceneReference("elsewhere/B.json"));
    Finish(service.LoadScene("a"));
    EXPECT_TRUE(service.IsSceneOpen("A") && service.IsSceneOpen("B"));
    // Both loads are over, and the priority is back at its normal value.
    EXPECT_EQ(scenes.GetLoadingPriority(), LoadingPriority::Normal);

    Finish(service.UnloadScene("A"));
    // Unloading again is no error; it just logs that the scene is not loaded.
    Finish(service.UnloadScene("A"));
    Finish(service.LoadScene(SceneReference("C.json")));
    // B is open, but the settings hold no entry with that id, so loading it by id throws. The
    // unknown reference to C above only logs.
    EXPECT_THROW(Finish(service.LoadScene("B")), DataError);
    for (const char* line : {"Scene 'A' successfully unloaded.", "Scene 'A' is not currently loaded.",
                             "C is not a valid scene!", "Failed to load scene: C"})
        EXPECT_TRUE(WasLogged(std::string("[SceneService] ") + line)) << line;
}

// The least that the settings can hold: an id to index, and a description of its one field.
struct Record final : IIdentifiable {
    explicit Record(std::string text = {}) : id(std::move(text)) {}
    const std::string& Id() const override { return id; }
    void SetId(std::string text) override { id = std::move(text); }
    void Describe(Fields& fields) { fields.Add("id", id); }

    std::string id;
};

TEST(DataServiceSettingsTest, IndexesOnceAndRefusesIdsThatDifferOnlyInCase) {
    DataServiceSettings<Record> settings;
    settings.allData = {Record("Coin"), Record("COIN")};
    // The index is built on the first lookup, and "Coin" and "COIN" collide in it.
    EXPECT_THROW(settings.GetData("coin"), ArgumentError);
    // The failed attempt left no index behind, so the next lookup builds one from the single
    // record that remains.
    settings.allData.pop_back();
    EXPECT_EQ(settings.GetData("coin").id, "Coin");
    // Added after the index was built, so a lookup does not find it.
    settings.allData.emplace_back("Late");
    EXPECT_THROW(settings.GetData("Late"), DataError);
    EXPECT_THROW(settings.GetData(""), ArgumentError);
}

} // namespace
} // namespace Quorvane
