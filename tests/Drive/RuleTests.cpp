// Lids, gates and the end of a level, where they meet at awkward moments.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Drive/PuzzleTest.h"
#include "GameDesign/LevelParent.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

#include <fmt/format.h>

namespace Quorvane::Testing {
namespace {

class Rules : public PuzzleTest {
protected:
    /// Three purses of one colour in a row, the first between the others.
    void PlayRow(std::string_view colour, std::array<std::string_view, 3> coins) {
        // Doubled braces come out of fmt as single ones, and {0} repeats the colour. Each entry of
        // coins is itself the text of a JSON array; the first goes to the middle purse, which is
        // therefore index 0 in the state.
        Play(fmt::format(R"({{"floor": ["..."], "purses": [{{"colour": "{0}", "cells": [[1, 0]], "coins": {1}}},
                                                           {{"colour": "{0}", "cells": [[0, 0]], "coins": {2}}},
                                                           {{"colour": "{0}", "cells": [[2, 0]], "coins": {3}}}]}})",
                         colour, coins[0], coins[1], coins[2]));
    }

    // The gate lies just past the right end of the floor, so dragging the purse from 0,0 to 2,0
    // brings it to the gate with its only coin already matching.
    static constexpr std::string_view OneStepFromWinning = R"({"floor": ["..."],
        "gates": [{"colour": "red", "cells": [[3, 0]], "direction": "right"}],
        "purses": [{"colour": "red", "cells": [[0, 0]], "coins": ["red"]}]})";
};

TEST_F(Rules, APurseThatIsCompleteForOneSwapOnlyStaysOpen) {
    // The one purple coin starts in the right-hand purse. Once the row settles the middle purse
    // has to hold yellow, and Settled checks as well that its lid is open.
    PlayRow("purple", {R"(["yellow"])", R"(["yellow"])", R"(["yellow", "purple"])"});
    Do("drag 1,0");
    EXPECT_EQ(Settled()["purses"][0]["coins"], State({"yellow"}));
}

TEST_F(Rules, AClosedPurseThatGivesItsCoinAwayOpensAgain) {
    PlayRow("red", {R"(["red"])", R"(["blue", "red"])", R"(["blue", "red"])"});
    EXPECT_EQ(Settled()["purses"][0]["lid"], true);
    Do("drag 1,0");
    // Stops in the middle of the cascade. The state is read with Do because Settled would run on
    // until the red coin is back and the lid shut.
    Do("wait 0.2");
    const State robbed = Do("state")["purses"][0];
    EXPECT_EQ(robbed["coins"], State({"blue"}));
    EXPECT_EQ(robbed["coinsShown"], 1);
    EXPECT_EQ(robbed["lid"], false);
    // The cascade then fetches it the red coin that is left over.
    EXPECT_EQ(Settled()["purses"][0]["lid"], true);
}

TEST_F(Rules, TwoPursesAtOneGateBothLeaveHoweverTheyAreTimed) {
    // The gaps put the second tap at different moments of the first purse's exit, from no wait at
    // all to a full second after it.
    for (const double gap : {0.0, 0.3, 0.6, 0.7, 0.8, 0.9, 1.0}) {
        Play(
            R"({"floor": ["..."], "gates": [{"colour": "red", "cells": [[0, 1], [1, 1], [2, 1]], "direction": "forward"}],
                 "purses": [{"colour": "red", "cells": [[0, 0]], "coins": ["red"]},
                            {"colour": "red", "cells": [[2, 0]], "coins": ["red"]}]})");
        Finger().Tap(Over({0, 0}));
        Do(fmt::format("wait {}", gap));
        Finger().Tap(Over({2, 0}));
        const auto& gate = *Level().Board().gateParent->FindInChildren<ShapeSystem::Gate>();
        // Ends once the second purse is inactive; the 300 frames keep a purse that never leaves
        // from hanging the test.
        for (int frame = 0; frame < 300 && Purse(1).Owner().IsActiveSelf(); ++frame) {
            // The floor is one row at y 0 and the gate is at y 1, so a y above 0.01 means the
            // purse is already moving out and the gate has to be open.
            ASSERT_TRUE(PlaceOf(1).y < 0.01f || gate.IsOpened()) << "it closed on the second purse; " << gap;
            Engine().RunFrame();
        }
        EXPECT_EQ(Settled()["result"], "won") << gap;
    }
}

TEST_F(Rules, APurseThatFollowsAnotherToItsGateLeavesToo) {
    Play(R"({"floor": ["..."], "gates": [{"colour": "red", "cells": [[3, 0]], "direction": "right"}],
             "purses": [{"colour": "red", "cells": [[2, 0]], "coins": ["red"]},
                        {"colour": "red", "cells": [[0, 0]], "coins": ["red"]}]})");
    Finger().Tap(Over({2, 0}));
    Finger().Press(Over({0, 0}));
    Finger().MoveTo(Over({2, 0}), 0.1);
    // Holds the finger still until the purse has caught up: at x 1.6 it is nearer to cell 2,
    // beside the gate, than to cell 1. The frame limit bounds the wait.
    for (int frame = 0; frame < 120 && PlaceOf(1).x < 1.6f; ++frame)
        Finger().Rest(0);
    Finger().Lift();
    EXPECT_EQ(Settled()["result"], "won");
}

TEST_F(Rules, APurseLeavesOnlyByAGateOfItsColourThatAllOfItFitsThrough) {
    Play(R"({"floor": ["....", "....", "...."],
             "gates": [{"colour": "red", "cells": [[0, 3]], "direction": "forward"},
                       {"colour": "blue", "cells": [[2, 3], [3, 3]], "direction": "forward"},
                       {"colour": "red", "cells": [[4, 0]], "direction": "right"}],
             "purses": [{"colour": "red", "cells": [[0, 0], [1, 0]], "coins": ["red", "red"]}]})");
    // The purse now covers 0,2 and 1,2, but the red gate above is only one cell wide, at x 0.
    Do("drag 0,0 0,2");
    EXPECT_EQ(Settled()["result"], "none");
    // Covers 2,2 and 3,2, right under a gate that is wide enough but blue.
    Do("drag 0,2 2,2");
    EXPECT_EQ(Settled()["result"], "none");
    // Covers 2,0 and 3,0. The red gate on the right is one cell high, and so is the purse from
    // that side.
    Do("drag 2,2 2,0");
    EXPECT_EQ(Settled()["result"], "won");
}

TEST_F(Rules, AReviveOnAnEmptyBoardWins) {
    Play(OneStepFromWinning);
    Do("drag 0,0 2,0");
    // The failure gets in before the win: when the board settles the purse is gone, yet the result
    // stays a fail.
    Resolve<ILevelService>().LevelComplete(CompleteType::Fail);
    const State failed = Settled();
    EXPECT_EQ(failed["result"], "fail");
    EXPECT_EQ(failed["purses"][0]["gone"], true);

    Revive();
    // No purse is left to drag, so the win has to come from the revive itself, and the level
    // number moves on with it.
    Do("wait 0.1");
    const State revived = Do("state");
    EXPECT_EQ(revived["result"], "won");
    EXPECT_EQ(revived["level"], 2);
}

TEST_F(Rules, AFailureTakesThePurseFromTheFingerUntilTheRevive) {
    Play(OneStepFromWinning);
    Finger().Press(Over({0, 0}));
    // Leaves the purse held most of the way to the next cell when the failure comes, which is why
    // it is expected to rest at 1,0.
    Finger().MoveTo(Lerp(Over({0, 0}), Over({1, 0}), 0.8f), 0.5);
    Resolve<ILevelService>().LevelComplete(CompleteType::Fail);
    // Neither the rest of this stroke nor the drag command below may move the purse while the
    // level is failed.
    Finger().MoveTo(Over({2, 0}), 0.5);
    Finger().Lift();
    Do("drag 1,0 2,0");
    EXPECT_EQ(PivotOf(Settled()["purses"][0]), Cell(1, 0));

    Revive();
    // Runs the revived level until it takes touches, after which the drag that did nothing before
    // wins.
    Do("start");
    Do("drag 1,0 2,0");
    EXPECT_EQ(Settled()["result"], "won");
}

TEST_F(Rules, AFingerThatLandsOnAPanelPicksUpNoPurse) {
    Play(OneStepFromWinning);
    Resolve<ILevelService>().LevelComplete(CompleteType::Fail);
    Do("wait 1");
    // Revive() would clear the end panels first, so the service is called directly.
    Resolve<ILevelService>().ReviveLevel(); // Touches are on again, but the panel is still there.
    Finger().Press(Over({0, 0}));
    EXPECT_TRUE(Purse(0).IsIdle());
}

TEST_F(Rules, TheGameCanBeQuitInTheMiddleOfADrag) {
    Play(OneStepFromWinning);
    Finger().Press(Over({0, 0}));
    Finger().Rest(0.1);
    // Without a purse in hand, quitting would not be in the middle of a drag and the test would
    // show nothing.
    ASSERT_FALSE(Purse(0).IsIdle());
    testing::internal::CaptureStderr();
    // Destroys the hand and the driver with the finger still down; anything written to stderr on
    // the way fails the test. The TearDown that gtest calls later finds no driver and does
    // nothing.
    TearDown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace Quorvane::Testing
