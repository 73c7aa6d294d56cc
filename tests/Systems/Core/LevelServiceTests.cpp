/*
 * Boots the game with a small set of made-up levels and checks how the level service orders,
 * repeats, saves and restores them. Levels are spelled as a string such as "A!BC?D", which Play
 * turns into the authored order and the pool before the service comes up. Finish then drives the
 * service through whole levels, and Progress folds its counters and the saved queue into one
 * comparable line. Saves live in a temporary folder that outlasts a Play, so a second Play in the
 * same test acts as a restart of the game.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "GameSupport/GameTest.h"
#include "Systems/Core/LevelSystem/LevelService.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <set>

namespace Quorvane::LevelSystem {
namespace {

using Ids = CurrentLevelList::Ids;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// Each hook takes a frame.
class SlowLevel final : public BaseLevel {
public:
    // The hooks differ only in the word they record, and the suspension inside Hook is what makes
    // a signal sent too early show up in the wrong place.
    Task<> LoadLevel() override { return Hook("load"); }
    Task<> StartLevel() override { return Hook("start"); }
    Task<> CompleteLevel(CompleteType) override { return Hook("complete"); }
    Task<> UnloadLevel() override { return Hook("unload"); }
    Task<> ReviveLevel() override { return Hook("revive"); }

    // Not owned. It has to be set before the level's first hook runs, since Hook writes through it
    // unchecked.
    std::vector<std::string>* steps = nullptr;

private:
    // The step is recorded after the wait, so it marks the end of the hook and not its call. The
    // name is taken by value because the coroutine outlives the caller's argument.
    Task<> Hook(std::string name) {
        co_await NextFrame();
        steps->push_back(name + " " + GetID());
    }
};

class LevelServiceTest : public Testing::GameTest {
protected:
    /// A level for each capital. A "!" after it keeps it out of the loop, and a "?" makes it unavailable.
    void Play(std::string_view levels, std::string remoteOrder = {}) {
        // Passed to Boot as a callback, so that the levels and the remote order are in place when
        // the level service first reads them.
        const auto prepare = [&] {
            Author(levels);
            const auto configs = Engine().Assets().Load<Framework::ConfigInstaller>("configs/Configs.json");
            for (const auto& config : configs->Configs()) {
                if (auto* setup = dynamic_cast<Framework::OrbinStandardSetupConfigs*>(config.get())) {
                    Framework::OrbinStandardSetupConfigData data;
                    data.activeGameSetup = remoteOrder;
                    setup->SetData(data);
                }
            }
        };
        Boot(prepare, SavingTo(*_folder));
    }

    // A mark changes the letter before it, so a string must begin with a letter. "AB?" gives A and
    // B in that order, with B unavailable.
    void Author(std::string_view levels) {
        const auto settings = Engine().Assets().Load<LevelServiceSettings>("services/Levels.json");
        Levels& order = settings->baseLevelContainer->levels;
        order.clear();
        for (const char letter : levels) {
            if (letter == '!') {
                order.back()->SetExcludeLoop(true);
            } else if (letter == '?') {
                order.back()->SetAvailable(false);
            } else {
                order.emplace_back(_makeLevel())->SetName({letter});
                // The pool holds the same asset as the order, so a mark that follows the letter is
                // seen through both.
                settings->poolLevels->idLevelPairs[{letter}] = order.back();
            }
        }
    }

    // The restart comes first so that the engine no longer uses the old folder when emplace
    // removes it and makes an empty one.
    void ForgetSaves() {
        Restart(DefaultOptions());
        _folder.emplace();
    }

    ILevelService& Service() { return Resolve<ILevelService>(); }
    // Builds a fresh list over the preferences on each call, so the tests see the stored queue and
    // not a copy held by the service.
    Ids Queue() { return CurrentLevelList(Resolve<SaveSystem::IUserPrefs>()).List(); }
    std::string Current() { return Service().CurrentLevel()->GetID(); }

    // For example, one win out of "ABC" reads "1 wins, level 2, round 1: BC": the queue starts
    // with the level now being played.
    std::string Progress() {
        return fmt::format("{} wins, level {}, round {}: {}", Service().CurrentLevelIndexSave(),
                           Service().VirtualLevel(), Service().RoundCount(), fmt::join(Queue(), ""));
    }

    void Finish(CompleteType completeType, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Service().LevelComplete(completeType);
            Service().LevelLoadAndStart();
        }
    }

    // The members are destroyed before the base class, so a restart left to the base would come
    // after the folder had gone.
    ~LevelServiceTest() override { Restart(DefaultOptions()); } // Lets go of the folder before it is removed.

    std::optional<Testing::TemporaryFolder> _folder{std::in_place};
    // A test that needs another kind of level replaces this before it calls Play, because Author
    // calls it once for each letter.
    std::function<AssetRef<BaseLevel>()> _makeLevel = [] { return std::make_shared<DataLevel>(); };
};

TEST_F(LevelServiceTest, OnlyAWinAdvancesAndOnlyOnce) {
    Play("ABC");
    for (const CompleteType completeType : {CompleteType::Fail, CompleteType::Restart}) {
        Finish(completeType);
        EXPECT_EQ(Progress(), "0 wins, level 1, round 1: ABC");
        EXPECT_EQ(Current(), "A");
    }

    // The first result stands until the level is revived: the win that follows the failure is
    // ignored, and the revival leaves Fail as the last complete type.
    Service().LevelComplete(CompleteType::Fail);
    Service().LevelComplete(CompleteType::Won);
    Service().ReviveLevel();
    EXPECT_EQ(Service().CurrentLevelState(), LevelState::Gameplay);
    EXPECT_EQ(Service().CurrentCompleteType(), CompleteType::Fail);

    // Two wins are reported for the same level here, the second one inside Finish, yet only one is
    // counted.
    Service().LevelComplete(CompleteType::Won);
    Finish(CompleteType::Won);
    EXPECT_EQ(Progress(), "1 wins, level 2, round 1: BC");
    EXPECT_EQ(Current(), "B");
}

TEST_F(LevelServiceTest, SignalsFollowTheirHooks) {
    std::vector<std::string> steps;
    _makeLevel = [&] {
        auto level = std::make_shared<SlowLevel>();
        level->steps = &steps;
        return level;
    };
    Play("AB");
    auto& bus = Resolve<SignalBus>();
    const auto note = [&](const char* name) {
        // The name is copied because it is a parameter of the outer lambda, which has returned by
        // the time a signal arrives.
        return [&, name] { steps.push_back(fmt::format("{} {}", name, Service().VirtualLevel())); };
    };
    const Subscription listening[] = {
        bus.Subscribe<PreLoadLevelSignal>(note("PreLoad")), bus.Subscribe<LoadLevelSignal>(note("Load")),
        bus.Subscribe<StartLevelSignal>(note("Start")), bus.Subscribe<CompleteLevelSignal>(note("Complete")),
        bus.Subscribe<ReviveSignal>(note("Revive"))};

    // Five frames leave room for the slowest step below: the change to the next level passes
    // through unload, load and start, at one frame each.
    RunFrames(5);
    Service().ReviveLevel();
    RunFrames(5);
    Service().LevelComplete(CompleteType::Won);
    RunFrames(5);
    Service().LevelLoadAndStart();
    RunFrames(5);
    // The first level was loaded and started behind the loading screen, before anyone here could listen.
    EXPECT_EQ(fmt::to_string(fmt::join(steps, ", ")), "load A, start A, revive A, Revive 1, complete A, Complete 1, "
                                                      "unload A, PreLoad 2, load B, Load 2, start B, Start 2");
}

TEST_F(LevelServiceTest, LaterRoundsAreShuffledAndLeaveOutTheLevelJustWon) {
    Play("A!BC?DEF");
    EXPECT_EQ(Progress(), "0 wins, level 1, round 1: ABDEF");
    bool shuffled = false;
    // In round 1 the last level is F, so round 2 must hold B, D and E: A stays out of the loop, C
    // is unavailable and F was just won. Each later round again drops only the level that ended
    // the one before.
    for (int round = 2; round < 12; ++round) {
        std::set<std::string> expected{"B", "D", "E", "F"};
        // Read before Finish plays the queue down, as the last entry is the level that will be won
        // last.
        expected.erase(Queue().back());
        Finish(CompleteType::Won, static_cast<int>(Queue().size()));
        EXPECT_EQ(Service().RoundCount(), round);
        EXPECT_THAT(Queue(), ::testing::UnorderedElementsAreArray(expected));
        // Three levels have six orders, one of them sorted, so a single round may look unshuffled.
        // One unsorted round out of the ten is enough.
        shuffled |= !std::ranges::is_sorted(Queue());
    }
    EXPECT_TRUE(shuffled);
}

TEST_F(LevelServiceTest, ALoopThatWouldBeEmptyKeepsTheLevelJustWon) {
    Play("A?B");
    // B is the only level that can be played. Leaving it out after its win would empty the queue,
    // so it returns by itself and each win starts another round.
    Finish(CompleteType::Won, 2);
    EXPECT_EQ(Progress(), "2 wins, level 3, round 3: B");
}

TEST_F(LevelServiceTest, TooFewAuthoredLevelsAreAnError) {
    Play("A");
    EXPECT_EQ(TakeUnhandledErrors(), 1);
    EXPECT_TRUE(WasLogged("Not enough levels to play."));
    EXPECT_FALSE(Service().CurrentLevel());
}

TEST_F(LevelServiceTest, ProgressSurvivesARestart) {
    Play("ABCDE");
    // Five wins use up the first round and the sixth takes the first level of the shuffled second
    // one. The restart must therefore bring back the saved order, as a new shuffle could differ.
    Finish(CompleteType::Won, 6);
    const std::string progress = Progress();
    const std::string level = Current();
    Play("ABCDE");
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(Current(), level);
    EXPECT_TRUE(Service().IsInLoop());
}

TEST_F(LevelServiceTest, AKillLeavesAllOfAWinOrNoneOfIt) {
    // Runs in the child process of the death test. SIGKILL cannot be caught and no destructor
    // runs, so only what Save has already written is left for the parent to read.
    const auto winAndDie = [&](int frames) {
        Play("ABC");
        Get<Preferences>().Save();
        // Saves at the commit phase of each frame, which makes the end of a frame the point where
        // the win reaches the disk. With 0 frames nothing of it does, with 1 frame all of it.
        const Subscription flush = Engine().OnPhase(Phase::Commit, [&] { Get<Preferences>().Save(); });
        Service().LevelComplete(CompleteType::Won);
        RunFrames(frames);
        std::raise(SIGKILL);
    };
    for (const int frames : {0, 1}) {
        ForgetSaves();
        EXPECT_EXIT(winAndDie(frames), ::testing::KilledBySignal(SIGKILL), "");
        Play("ABC");
        EXPECT_EQ(Progress(), frames == 0 ? "0 wins, level 1, round 1: ABC" : "1 wins, level 2, round 1: BC");
    }
}

TEST_F(LevelServiceTest, ADamagedQueueIsMended) {
    // Unknown ids are dropped and the known ones kept. A queue with nothing usable left, or one
    // that cannot be parsed, is rebuilt from the authored levels.
    const std::pair<const char*, Ids> cases[] = {
        {R"(["X","C","Y"])", {"C"}}, {R"(["X"])", {"A", "B", "C"}}, {"null", {"A", "B", "C"}}, {"{", {"A", "B", "C"}}};
    for (const auto& [saved, expected] : cases) {
        Play("ABC");
        Get<Preferences>().SetString(LevelServiceKeys::LevelList, saved);
        Play("ABC");
        EXPECT_THAT(Queue(), ::testing::UnorderedElementsAreArray(expected)) << saved;
        EXPECT_EQ(Current(), Queue().at(0));
    }
}

TEST_F(LevelServiceTest, ARemoteOrderIsTakenOnlyWhenItCanBePlayed) {
    struct Case {
        const char* order;
        const char* queue;
        const char* error;
    };
    // A null error marks an order that is accepted. Blank ids are skipped, but a duplicate or
    // unknown id refuses the whole order, and so does having fewer than two playable levels: in
    // the fourth case D is unavailable, which leaves only C.
    const Case cases[] = {
        {R"({"ids":["C"," ","A"]})", "CA", nullptr},
        {R"({"ids":["C","A","C"]})", "ABC", "Duplicate ID found in JSON: C"},
        {R"({"ids":["C","X"]})", "ABC", "ID not found in pool or level is null: X"},
        {R"({"ids":["C","D"]})", "ABC", "fewer than two playable levels"},
        {R"({"ids":["",null]})", "ABC", "fewer than two playable levels"},
        {"{}", "ABC", "Parsed JSON contains no level IDs."},
        {"default", "ABC", "Exception occurred while populating levels: "},
    };
    for (const auto& [order, queue, error] : cases) {
        // Without this a case would begin with the queue that the case before it had saved.
        ForgetSaves();
        Play("ABCD?", order);
        EXPECT_EQ(fmt::to_string(fmt::join(Queue(), "")), queue) << order;
        EXPECT_TRUE(WasLogged(error ? error : "Levels successfully populated from JSON.")) << order;
    }
}

TEST_F(LevelServiceTest, ARemoteOrderWithoutALoopDoesNotStopTheGame) {
    Play("A!B!CD", R"({"ids":["A","B"]})");
    // The wins take A, then B, then B again: neither level may loop, so the one just won is kept.
    Finish(CompleteType::Won, 3);
    EXPECT_THAT(Queue(), ElementsAre("B"));
    // Only the queue is deleted. The three wins remain, so the next start has to build a queue for
    // a later round from levels that are all out of the loop, and falls back on both.
    Get<Preferences>().DeleteKey(LevelServiceKeys::LevelList);
    Play("A!B!CD", R"({"ids":["A","B"]})");
    EXPECT_THAT(Queue(), UnorderedElementsAre("A", "B"));
}

TEST_F(LevelServiceTest, JumpsRebuildTheFirstRound) {
    Play("ABCDEFGH?I?J?");
    // The results fit a target taken modulo the ten authored levels and then held between 1 and
    // the seven available ones. 16 gives 6, hence F; 9 is held to 7, hence G; 10 gives 0, which is
    // held to 1, hence A.
    const std::pair<int, const char*> cases[] = {{5, "EFG"}, {10, "ABCDEFG"}, {11, "ABCDEFG"},
                                                 {16, "FG"}, {9, "G"},        {-3, "ABCDEFG"}};
    for (const auto& [target, queue] : cases) {
        Service().JumpToLevel(target).Result();
        EXPECT_EQ(Progress(), std::string("0 wins, level 1, round 1: ") + queue) << target;
        EXPECT_EQ(Current(), std::string(1, queue[0]));
    }
}

TEST_F(LevelServiceTest, APrefabLevelLivesFromItsLoadToItsUnload) {
    std::vector<AssetRef<PrefabLevel>> levels;
    _makeLevel = [&] {
        // Only the first level gets a prefab, since the list is still empty when the argument is
        // evaluated. The second has none and is expected to log its name instead.
        return levels.emplace_back(Engine().Assets().Parse<PrefabLevel>(levels.empty() ? R"({"prefab": {}})" : "{}"));
    };
    Play("AB");
    ASSERT_TRUE(levels[0]->PrefabInstance());
    Finish(CompleteType::Won);
    RunFrames();
    EXPECT_FALSE(levels[0]->PrefabInstance());
    EXPECT_TRUE(WasLogged("PrefabLevel: B"));
}

TEST_F(LevelServiceTest, AContainerExportsUniqueIdsAndImportsPoolKeys) {
    LevelContainer container;
    for (const char* id : {"a", "b"})
        container.levels.emplace_back(_makeLevel())->SetUniqueId(id);
    LevelPoolContainer pool;
    // Only "b" is in the pool, so the import drops "a" although the exported text names it.
    pool.idLevelPairs["b"] = container.levels[1];

    container.ToJson();
    EXPECT_EQ(container.levelsJson, R"({"ids":["a","b"]})");
    container.FromJson(pool, container.levelsJson);
    EXPECT_THAT(container.levels, ElementsAre(pool.Find("b")));
}

} // namespace
} // namespace Quorvane::LevelSystem
