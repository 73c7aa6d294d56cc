// How a purse moves under the finger, and where it comes to rest.
#include "Drive/PuzzleTest.h"
#include "Engine/Application/Screen.h"
#include "Engine/Input/Input.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Quorvane::Testing {
namespace {

class Dragging : public PuzzleTest {
protected:
    /// One red purse, full of blue coins so that it never leaves.
    void PlayAlone(std::string_view floor, std::string_view cells) {
        // One coin for each cell, so two cells give ["blue", "blue"].
        const std::vector<std::string> coins(State::parse(cells).size(), "blue");
        Play(fmt::format(R"({{"floor": {}, "purses": [{{"colour": "red", "cells": {}, "coins": {}}}]}})", floor, cells,
                         State(coins).dump()));
    }
};

TEST_F(Dragging, APurseKeepsUpWithTheFingerAndNeitherShakesNorOvershoots) {
    PlayAlone(R"(["........"])", "[[0, 0]]");
    Finger().Press(Over({0, 0}));
    float before = 0;
    // The finger travels for the first 60 frames and rests at 6 for the last 30, which gives the
    // purse time to close the gap.
    for (int frame = 1; frame <= 90; ++frame) {
        const float finger = std::min(static_cast<float>(frame) / 10, 6.0f); // Six cells a second.
        // The way is interpolated between two screen points: at frame 30 the finger is at cell 3,
        // so the fraction is 0.5.
        Finger().MoveTo(Lerp(Over({0, 0}), Over({6, 0}), finger / 6), 0);
        const Vector2 place = PlaceOf(0);
        // The purse may trail by less than 0.6 of a cell, which is six frames of the finger's
        // travel.
        ASSERT_LT(finger - place.x, 0.6f) << frame;
        ASSERT_LT(place.x, finger + 0.01f) << frame;
        ASSERT_NEAR(place.y, 0, 0.02f) << frame;
        // Shaking is judged only at steady speed, after the pick-up and before the stop: each
        // frame has to bring 0.08 to 0.12 of a cell.
        if (frame > 20 && frame <= 60)
            ASSERT_NEAR(place.x - before, 0.1f, 0.02f) << frame;
        before = place.x;
    }
    // The finger is still down here, so the purse has to reach it by following, not by being
    // dropped into a cell.
    EXPECT_NEAR(before, 6, 0.01f);
}

TEST_F(Dragging, PursesGoWhereTheyFitAndNowhereElse) {
    struct Case {
        const char* what;
        const char* floor;
        const char* cells;
        const char* drag;
        // Where the pivot rests, as column and row. Whenever the way is open this is the last cell
        // of the drag, whichever cell is held: the wide purse gripped at 1,0 still ends with its
        // pivot at 2,4.
        Cell end;
    };
    // The corridor is column 2 alone here and columns 2 and 3 in `wide`. In `hook` the wall leaves
    // only columns 0 and 1 open, so a purse at the upper right has to go round by the left.
    const char* narrow = R"([".....", "##.##", "##.##", "....."])";
    const char* wide = R"(["......", "##..##", "##..##", "......", "......"])";
    const char* hook = R"([".....", ".....", "..###", ".....", "....."])";
    const Case cases[] = {
        {"along a corridor", narrow, "[[0, 0]]", "0,0 2,0 2,3 4,3", {4, 3}},
        {"aslant into a corridor", narrow, "[[0, 0]]", "0,0 2,3", {2, 3}},
        {"round both its corners", narrow, "[[0, 0]]", "0,0 0,3", {0, 3}},
        {"round the end of a long wall", R"(["......", ".#####", "......"])", "[[5, 0]]", "5,0 5,2", {5, 2}},
        {"too wide for it", narrow, "[[2, 0], [3, 0]]", "2,0 2,3", {2, 0}},
        {"wide, along a corridor", wide, "[[0, 0], [1, 0]]", "0,0 2,0 2,4 4,4", {4, 4}},
        {"wide, aslant from the left", wide, "[[0, 0], [1, 0]]", "0,0 2,4", {2, 4}},
        {"wide, aslant from the right", wide, "[[4, 1], [5, 1]]", "4,1 2,4", {2, 4}},
        {"wide, held by its tail", wide, "[[0, 0], [1, 0]]", "1,0 2,0 2,4", {2, 4}},
        {"wide, round a corner pivot first", hook, "[[4, 1], [3, 1]]", "4,1 4,3", {4, 3}},
        {"wide, round a corner tail first", hook, "[[3, 1], [4, 1]]", "3,1 3,3", {3, 3}},
        {"long, round a corner", hook, "[[4, 0], [4, 1]]", "4,0 4,3", {4, 3}},
        {"bent, round a corner", hook, "[[3, 0], [4, 0], [4, 1]]", "3,0 3,3", {3, 3}},
        {"bent, held by its far end", hook, "[[3, 0], [4, 0], [4, 1]]", "4,1 0,0 0,3 3,3", {3, 3}},
        {"not across a gap in the floor", R"(["..#.."])", "[[0, 0]]", "0,0 4,0", {1, 0}},
        {"not between two corners", R"(["#.", ".#"])", "[[0, 0]]", "0,0 1,1", {0, 0}},
        {"not off the board", R"(["...", "..."])", "[[0, 0], [1, 0]]", "0,0 40,9", {1, 1}},
    };
    // Each case gets a fresh board, so no purse starts from where the last one ended. A drag far
    // outside is held at the edge: two cells wide on three columns, the pivot gets no farther than
    // column 1.
    for (const Case& test : cases) {
        PlayAlone(test.floor, test.cells);
        Do(fmt::format("drag {}", test.drag));
        const State purse = Settled()["purses"][0];
        EXPECT_EQ(PivotOf(purse), test.end) << test.what << ": " << purse["cells"];
    }
}

TEST_F(Dragging, APurseSlipsBetweenOthersButNeitherPushesNorPassesThem) {
    Play(R"({"floor": ["...", "...", "..."], "purses": [
        {"colour": "red", "cells": [[0, 0]], "coins": ["blue"]},
        {"colour": "green", "cells": [[0, 1]], "coins": ["blue"]},
        {"colour": "yellow", "cells": [[2, 1]], "coins": ["blue"]}]})");
    // Straight down column 0 the green purse is in the way, so the red one has to come back to its
    // own cell.
    Do("drag 0,0 0,2");
    EXPECT_EQ(PivotOf(Settled()["purses"][0]), Cell(0, 0));
    // This aims at the bottom of column 1, the only free column between the green purse at 0,1 and
    // the yellow one at 2,1.
    Do("drag 0,0 1,2");
    const State purses = Settled()["purses"];
    EXPECT_EQ(PivotOf(purses[0]), Cell(1, 2));
    // Arriving is not enough: the green purse must not have been pushed aside.
    EXPECT_EQ(PivotOf(purses[1]), Cell(0, 1));
}

TEST_F(Dragging, TwoPursesDroppedOverOneSlotAtOnceTakeAPlaceEach) {
    Play(R"({"floor": ["..."], "purses": [{"colour": "red", "cells": [[0, 0]], "coins": ["blue"]},
                                          {"colour": "green", "cells": [[2, 0]], "coins": ["blue"]}]})");
    auto& input = Engine().Get<Input>();
    input.SetMultiTouchEnabled(true);
    // Finger 1 takes the green purse from 2,0 to the middle cell, and finger 0 then brings the red
    // one there from 0,0.
    input.Push(TouchEvent{.phase = TouchEvent::Phase::Down, .finger = 1, .position = Over({2, 0})});
    input.Push(TouchEvent{.phase = TouchEvent::Phase::Move, .finger = 1, .position = Over({1, 0})});
    input.Push(TouchEvent{.phase = TouchEvent::Phase::Down, .finger = 0, .position = Over({0, 0})});
    Finger().MoveTo(Over({1, 0}), 0);
    Finger().Rest(0.5);
    // Both purses have to hover over the same cell before the drop, or the test would not show how
    // a contested slot is settled.
    ASSERT_EQ(glm::round(PlaceOf(0)), glm::round(PlaceOf(1)));
    Finger().Lift();
    Settled();
}

TEST_F(Dragging, ThePlaceOfALeavingPurseIsFreeOnceItSlidesAway) {
    Play(R"({"floor": ["...."], "gates": [{"colour": "red", "cells": [[4, 0]], "direction": "right"}], "purses": [
        {"colour": "red", "cells": [[3, 0]], "coins": ["red"]},
        {"colour": "green", "cells": [[0, 0]], "coins": ["blue"]}]})");
    // The red purse already lies beside its gate at 4,0, so a tap without any movement is enough
    // to send it off.
    Finger().Tap(Over({3, 0}));
    Finger().Press(Over({0, 0}));
    Finger().MoveTo(Over({3, 0}), 0.1);
    // Waits at most 120 frames for the green purse to come within a tenth of cell 3, which it can
    // enter only once the red one gives it up.
    for (int frame = 0; frame < 120 && PlaceOf(1).x < 2.9f; ++frame)
        Finger().Rest(0);
    // The red purse must still be active, which shows that its cell came free while it was sliding
    // out and not after it had vanished.
    ASSERT_TRUE(Purse(0).Owner().IsActiveSelf());
    Finger().Lift();
    EXPECT_EQ(PivotOf(Settled()["purses"][1]), Cell(3, 0));
}

TEST_F(Dragging, TheBoardMovesUpAboveABottomInsetAndStillFollowsTheFinger) {
    Play(R"({"floor": ["....", "....", "...."], "gates": [{"colour": "blue", "cells": [[4, 0]], "direction": "right"}],
             "purses": [{"colour": "blue", "cells": [[0, 0]], "coins": ["blue"]}]})");
    const Vector2 nearBefore = Over({0, 0});
    Do("inset 240");
    Do("wait 0.1");
    const Rect above = Engine().Get<Screen>().ContentArea();
    for (const Cell corner : {Cell(0, 0), Cell(3, 0), Cell(0, 2), Cell(3, 2)}) {
        const Vector2 point = Over(corner);
        // Clamping leaves a point unchanged only if it lies inside the area, so this checks that
        // the corner cell is within it.
        EXPECT_EQ(point, glm::clamp(point, above.Min(), above.Max())) << corner.x << ',' << corner.y;
    }
    // Screen y grows upwards, so a larger value means a higher board.
    EXPECT_GT(Over({0, 0}).y, nearBefore.y);
    // Touches have to be matched to the moved board, or the purse would not be gripped and brought
    // to its gate.
    Do("drag 0,0 3,0");
    EXPECT_EQ(Settled()["purses"][0]["gone"], true);
}

TEST_F(Dragging, TheLargestBoardIsAllOnScreenAndItsFarthestWallIsSeen) {
    const std::vector<std::string> rows(32, std::string(32, '.'));
    // The stub at 0,30 comes first and the arm adds all 32 cells of row 31, which makes 33 cells
    // and so 33 coins.
    State snake = State::array({{0, 30}});
    for (int x = 0; x < 32; ++x)
        snake.push_back({x, 31});
    // The red purse's long arm lies in line with its gate, but the stub below the arm's far end does not.
    Play(fmt::format(R"({{"floor": {}, "gates": [{{"colour": "red", "cells": [[32, 31]], "direction": "right"}},
                                                 {{"colour": "blue", "cells": [[32, 0]], "direction": "right"}}],
                          "purses": [{{"colour": "red", "cells": {}, "coins": {}}},
                                     {{"colour": "blue", "cells": [[0, 0]], "coins": ["blue"]}}]}})",
                     State(rows).dump(), snake.dump(), State(std::vector<std::string>(33, "red")).dump()));
    for (const Cell corner : {Cell(0, 0), Cell(31, 0), Cell(0, 31), Cell(31, 31)}) {
        const Vector2 point = Over(corner);
        EXPECT_EQ(point, glm::clamp(point, Vector2(0), Vector2(Engine().Get<Screen>().Size())));
    }
    // A drag of one cell is a touch without movement. It gives the red purse its chance to leave,
    // which the stub in row 30 has to prevent.
    Do("drag 0,30");
    // The blue purse crosses the full width of row 0 and leaves, so gates do work on a board of
    // this size and the red one stays because of its shape.
    Do("drag 0,0 31,0");
    const State purses = Settled()["purses"];
    EXPECT_EQ(purses[0]["gone"], false);
    EXPECT_EQ(purses[1]["gone"], true);
}

} // namespace
} // namespace Quorvane::Testing
