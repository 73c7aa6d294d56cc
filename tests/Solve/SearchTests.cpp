/*
 * Checks the solver on small levels written out here, and the shipped levels against the solutions
 * stored in them. Both go through the same parser with the same colour names. The shipped
 * solutions are replayed drag by drag on a GridBoard, which must end with nothing remaining.
 */
#include "Engine/Core/Files.h"
#include "Solve/Search.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quorvane::Testing {
namespace {

using namespace Solve;

GameDesign::LevelFile Parse(std::string_view text) {
    const std::string colours[] = {"red", "blue", "green", "yellow", "purple", "orange"};
    return GameDesign::LevelFile::Parse(text, colours);
}

// The purse covers (0,0) and (1,0), and the hole at (0,1) blocks the way forward. It must first go
// right to (1,0), then forward to (1,1), where its two cells face the gate's (1,2) and (2,2). A
// gate one cell wide or of another colour leaves no solution.
TEST(Search, FindsTheWayOutOnlyThroughAGateOfTheRightColourAndWidth) {
    const std::pair<std::string_view, std::optional<std::vector<Drag>>> cases[] = {
        {R"("colour": "red", "cells": [[1, 2], [2, 2]])", std::vector<Drag>{{{0, 0}, {1, 0}, {1, 1}}}},
        {R"("colour": "red", "cells": [[2, 2]])", std::nullopt},
        {R"("colour": "blue", "cells": [[1, 2], [2, 2]])", std::nullopt},
    };
    for (const auto& [gate, expected] : cases) {
        const auto level = Parse(fmt::format(R"({{"floor": ["#..", "..."], "gates": [{{{}, "direction": "forward"}}],
            "purses": [{{"colour": "red", "cells": [[0, 0], [1, 0]], "coins": ["red", "red"]}}]}})",
                                             gate));
        EXPECT_EQ(FindSolution(level, 100), expected) << gate;
    }
}

// The game itself wins by these solutions too, so this fails when the two sets of rules drift apart.
TEST(GridBoard, ShippedLevelsStartWithNoPurseCompleteAndAreWonByTheirSolutions) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/levels")) {
        SCOPED_TRACE(file.path().filename());
        const auto level = Parse(ReadFile(file.path()));
        // A purse whose coins all have its own colour would already be complete.
        for (const auto& purse : level.purses)
            EXPECT_LT(std::ranges::count(purse.coins, purse.colour), std::ssize(purse.coins));

        const GridBoard board(level);
        Position position = board.Start();
        for (const Drag& drag : level.solution) {
            // A drag names its purse by the cell where the pivot stands now, so this search has to
            // use the current position, not the starting one. Only the last cell of the drag is
            // passed on to Drop.
            const auto held = std::ranges::find(position.pivots, std::optional(drag.front()));
            ASSERT_NE(held, position.pivots.end());
            position = board.Drop(position, static_cast<std::size_t>(held - position.pivots.begin()), drag.back());
        }
        EXPECT_EQ(board.Remaining(position), 0);
    }
}

} // namespace
} // namespace Quorvane::Testing
