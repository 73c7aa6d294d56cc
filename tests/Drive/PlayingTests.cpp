// The shipped game from the player's side: its levels, its panels, its clock and its gold.
#include "ApplicationContext/Contracts/IHapticService.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "ApplicationContext/Contracts/ISoundService.h"
#include "Drive/PuzzleTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "GameDesign/LevelParent.h"
#include "GameSupport/GatewayWithAds.h"

namespace Quorvane::Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Playing : public PuzzleTest {
protected:
    // Dereferenced unchecked, so a level must have been started before this is called.
    Scene& GameScene() { return *Engine().Scenes().FindLoaded("MainScene"); }
    std::vector<std::string> Texts() { return Do("state")["texts"]; }

    // The drag ends on the cell where it began: it is there to provide the touch that the clock
    // waits for. TwoPurses allows 90 seconds, so 91 runs it out. A failed assertion here leaves
    // this helper but not the test that called it.
    void RunOutOfTime() {
        Do("drag 3,2 3,2");
        Do("wait 91");
        ASSERT_EQ(Do("state")["result"], "fail");
    }

    /// Twice in one frame, and again while whatever that started is animating.
    void Hammer(std::string_view button) {
        // The point is kept because the button may be gone or covered by the later tap, when a
        // search by name would fail.
        const auto target = Engine().Get<UiSystem>().FindTappable(button);
        ASSERT_TRUE(target) << button;
        for (const auto phase :
             {TouchEvent::Phase::Down, TouchEvent::Phase::Up, TouchEvent::Phase::Down, TouchEvent::Phase::Up})
            Engine().Get<Input>().Push(TouchEvent{.phase = phase, .position = target->screenPoint});
        Finger().Tap(target->screenPoint);
        Do("wait 3");
    }

    // Checks that exactly one board exists once things have settled. Inactive children are
    // searched too, so an old board that was merely hidden would be counted as a second one.
    void ExpectOneFreshBoard(int level, int gold) {
        const State state = Settled();
        EXPECT_EQ(state["level"], level);
        EXPECT_EQ(state["gold"], gold);
        EXPECT_EQ(state["result"], "none");
        EXPECT_EQ(std::ranges::count_if(GameScene().Objects(),
                                        [](const auto& object) {
                                            return object->template FindInChildren<GameDesign::LevelParent>(
                                                Inactive::Include);
                                        }),
                  1);
        EXPECT_THAT(Texts(), Contains(fmt::format("Level {}", level)).Times(1));
    }
};

TEST_F(Playing, LevelsFollowOneAnotherAndEachPaysOnce) {
    PlayShipped();
    // Gold before level n is 25 * (n - 1): 0 at level 1 and 250 at level 11. A double tap on Next
    // that skipped a level or paid twice would fail the next round's check.
    for (int level = 1; level <= 11; ++level) {
        ExpectOneFreshBoard(level, 25 * (level - 1));
        EXPECT_THAT(Texts(), Contains("HARD").Times(level == 10 ? 1 : 0));
        // Stops the test if the level can't be won, since the later rounds would then fail for no
        // reason of their own.
        ASSERT_NO_FATAL_FAILURE(Win());
        Do("wait 1.2");
        EXPECT_THAT(Texts(), Contains(fmt::format("Level {} Completed", level)));
        Hammer("Next"); // With the gold still in the air.
        EXPECT_THAT(Texts(), Contains(std::to_string(25 * level)));
    }
}

TEST_F(Playing, GoldIsSavedAtOnceAndCountedAsItsCoinsLand) {
    Play(TwoPurses);
    Win();
    Do("wait 1.2");
    // The saved amount is already 25 while the label still shows 0. The label catches up during
    // the next wait.
    EXPECT_EQ(Do("state")["gold"], 25);
    EXPECT_THAT(Texts(), Contains("0"));
    Do("wait 3");
    EXPECT_THAT(Texts(), Contains("25"));
}

TEST_F(Playing, TheTutorialTeachesTheSwapAndThenTheGate) {
    PlayShipped();
    // Read from the level file, so the test follows the shipped solution: its first move completes
    // the swap lesson and its second the gate lesson.
    const auto solution = Level().File().solution;
    Do("drag 2,3 0,3");
    EXPECT_EQ(PivotOf(Settled()["purses"][1]), Cell(2, 3)) << "the blue purse waits for the first lesson";
    // A move away and back that is not the lesson's move, so the first instruction must still be
    // showing afterwards. Returning to the start keeps the solution below playable.
    Do("drag 0,1 0,0");
    Settled();
    Do("drag 0,0 0,1");
    Do("wait 3");
    EXPECT_THAT(Texts(), Contains(HasSubstr("same colored coins")));

    Drag(solution[0]);
    Do("wait 3");
    EXPECT_THAT(Texts(), Contains(HasSubstr("to cash out")));
    Drag(solution[1]);
    Do("wait 1");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Drag & drop"))));
}

TEST_F(Playing, AHardLevelWarnsAndThenLetsThePlayerThrough) {
    Play(
        R"({"hard": true, "time": 60, "floor": ["..."], "purses": [{"colour": "red", "cells": [[0, 0]], "coins": ["blue"]}]})");
    Do("tap Restart");
    Do("wait 0.5");
    // Contains compares whole strings, case included, so the passing "Hard Level" warning and the
    // lasting "HARD" label are told apart.
    EXPECT_THAT(Texts(), Contains("Hard Level"));
    Do("wait 2");
    EXPECT_THAT(Texts(), Not(Contains("Hard Level")));
    EXPECT_THAT(Texts(), Contains("HARD"));
    Do("drag 0,0 2,0");
    EXPECT_EQ(PivotOf(Settled()["purses"][0]), Cell(2, 0));
}

TEST_F(Playing, TheClockWaitsForATouchAndRunsOnceHoweverOftenTheLevelBegan) {
    Play(TwoPurses);
    // Two further beginnings with no touch must leave the clock at its full 01:30. Had each
    // beginning started a clock of its own, the 10.5 seconds after the tap would take off far more
    // than the ten that 01:20 allows.
    for (int i = 0; i < 2; ++i) {
        Resolve<ILevelService>().LevelComplete(CompleteType::Restart);
        Resolve<ILevelService>().LevelLoadAndStart();
        Do("wait 5");
    }
    EXPECT_THAT(Texts(), Contains("01:30"));
    Finger().Tap(Over({3, 2}));
    Do("wait 10.5");
    EXPECT_THAT(Texts(), Contains("01:20"));
}

TEST_F(Playing, ATimeOutOffersARetryAndNoReviveWithoutAnAd) {
    const auto gateway = std::make_shared<GatewayWithAds>(); // Whose ad provider has no rewarded video.
    Play(TwoPurses);
    // Bound after Play, because the container belongs to the scene that Play brings up.
    GameScene().GetContainer().BindInstance<Framework::IOrbinFrameworkGateway>(gateway);
    RunOutOfTime();
    Do("tap Revive");
    EXPECT_THAT(Texts(), Contains("No Ads\nAvailable!"));
    Do("wait 2");
    EXPECT_THAT(Texts(), Not(Contains("No Ads\nAvailable!")));
    EXPECT_THAT(Texts(), Contains("Level 1 Failed"));
    Hammer("Retry");
    ExpectOneFreshBoard(1, 0);
}

TEST_F(Playing, OnlyAWatchedAdRevivesAndTheBoardStaysAsItWas) {
    const auto gateway = std::make_shared<GatewayWithAds>();
    // These hold each ad open until the test decides how it ended: false for skipped, true for
    // watched.
    const CompletionSource<bool> skipped;
    const CompletionSource<bool> watched;
    ON_CALL(gateway->ads, HasRewardedVideo("revive-reward")).WillByDefault(::testing::Return(true));
    // Two WillOnce actions also set the expected number of calls to two. Each Hammer taps three
    // times, so a tap that opened another ad while one is pending would fail the test.
    EXPECT_CALL(gateway->ads, ShowRewarded("revive-reward", ::testing::_))
        .WillOnce([&](auto&&...) { return skipped.Wait(); })
        .WillOnce([&](auto&&...) { return watched.Wait(); });
    Play(TwoPurses);
    GameScene().GetContainer().BindInstance<Framework::IOrbinFrameworkGateway>(gateway);
    // Changes the board before time runs out, so that a kept board can be told from one dealt
    // again.
    Do("drag 0,1 0,2");
    RunOutOfTime();

    Hammer("Revive");
    skipped.TrySetResult(false);
    Do("wait 1");
    EXPECT_EQ(Do("state")["result"], "fail");

    Hammer("Revive");
    watched.TrySetResult(true);
    Do("wait 2.5");
    ExpectOneFreshBoard(1, 0);
    EXPECT_THAT(Texts(), Contains("00:28"));
    // Picks the purse up at (0, 2), where it was left before the failure, and returns it to (0, 1)
    // before the level is played through.
    Do("drag 0,2 0,1");
    Win();
}

TEST_F(Playing, OnlyTheFirstOfRetryAndReviveCounts) {
    const auto gateway = std::make_shared<GatewayWithAds>();
    ON_CALL(gateway->ads, HasRewardedVideo).WillByDefault(::testing::Return(true));
    EXPECT_CALL(gateway->ads, ShowRewarded).Times(0);
    Play(TwoPurses);
    GameScene().GetContainer().BindInstance<Framework::IOrbinFrameworkGateway>(gateway);
    RunOutOfTime();
    // Taken while the panel is up, since after Retry the button might no longer be found. The
    // second tap then lands on the same spot, and no ad may be shown.
    const Vector2 revive = Engine().Get<UiSystem>().FindTappable("Revive")->screenPoint;
    Do("tap Retry");
    Finger().Tap(revive);
    Do("wait 1");
    ExpectOneFreshBoard(1, 0);
}

TEST_F(Playing, ARestartInTheMiddleOfACascadeDealsTheBoardAgain) {
    Play(TwoPurses);
    const State dealt = Settled()["purses"];
    // The different waits let the restart fall at different moments of the cascade, from straight
    // after the drag to 0.8 seconds later. The dealt purses are compared each time, and the final
    // win shows that the board is still playable.
    for (const char* wait : {"wait 0", "wait 0.15", "wait 0.4", "wait 0.8"}) {
        Do("drag 3,0 2,0 2,1");
        Do(wait);
        Hammer("Restart");
        ExpectOneFreshBoard(1, 0);
        EXPECT_EQ(Settled()["purses"], dealt) << wait;
    }
    Win();
}

TEST_F(Playing, ProgressAndTheSwitchesOutlastTheProcess) {
    PlayShipped();
    // Settings opens the foldout that holds the other two, so it must come first. One tap each
    // turns sound and haptics off.
    for (const char* button : {"Settings", "Sound", "Haptics"}) {
        Do(fmt::format("tap {}", button));
        Do("wait 1");
    }
    Win();
    Do("wait 1.2");
    PlayShipped();
    // Level 2 is reached without tapping Next, so winning alone must have saved both the progress
    // and the 25 gold.
    ExpectOneFreshBoard(2, 25);
    EXPECT_FALSE(Resolve<ISoundService>().IsSoundEnabled());
    EXPECT_FALSE(Resolve<IHapticService>().IsEnabled());
    EXPECT_FALSE(Engine().Get<UiSystem>().FindTappable("Sound")) << "the foldout begins shut";
}

} // namespace
} // namespace Quorvane::Testing
