// A fixture that plays the shipped game through the driver, on a board of the test's own.
#pragma once

#include "Drive/Driver.h"
#include "Engine/Injection/Container.h"
#include "GameDesign/GameLevel.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quorvane::ShapeSystem {
class Shape;
}

namespace Quorvane::Testing {

/// A small board that takes three drags to win, with time for a slow player.
inline constexpr std::string_view TwoPurses = R"({
    "time": 90,
    "floor": ["....", "....", "#..."],
    "gates": [{"colour": "red", "cells": [[0, 3], [1, 3]], "direction": "forward"},
              {"colour": "blue", "cells": [[4, 0]], "direction": "right"}],
    "purses": [{"colour": "red", "cells": [[0, 1], [1, 1]], "coins": ["red", "blue", "blue", "red"]},
               {"colour": "blue", "cells": [[3, 0]], "coins": ["red", "red"]}],
    "solution": [[[3, 0], [2, 0], [2, 1]], [[0, 1], [0, 2]], [[2, 1], [2, 0], [3, 0]]]})";

class PuzzleTest : public ::testing::Test {
protected:
    using Cell = GameDesign::Cell;
    using State = nlohmann::json;

    /// Starts a new game on the level with this text, and runs until it takes touches.
    void Play(std::string_view level);
    /// The same on the shipped levels, with the remote configuration of that file if one is given. A second call goes
    /// on from the saves of the first, as a new process would. With `start` false it only launches.
    void PlayShipped(const std::filesystem::path& configuration = {}, bool start = true);
    /// Fails the test if an error went unhandled.
    void TearDown() override;

    /// Runs a command that has to be ok.
    State Do(std::string_view command);
    /// The state once the board is at rest. Fails the test if a purse is off the floor or on another, if a coin has
    /// come or gone, or if a lid or a coin does not show what its purse holds.
    State Settled();
    /// As a rewarded ad would.
    void Revive();

    void Drag(std::span<const Cell> cells);
    /// Plays the level's solution, which has to win it.
    void Win();

    template <class T>
    T& Resolve() {
        return _driver->GetBoard().Services()->Resolve<T>();
    }
    Runtime& Engine() { return _driver->Engine(); }
    const Board& GetBoard() const { return _driver->GetBoard(); }
    /// For touches that no command makes.
    Hand& Finger() { return *_hand; }
    Vector2 Over(Cell cell) const { return _driver->GetBoard().ScreenPointOf(cell); }
    const GameDesign::GameLevel& Level();
    /// In the order of the file.
    ShapeSystem::Shape& Purse(std::size_t index);
    /// Where the purse's pivot is seen, in cells.
    Vector2 PlaceOf(std::size_t index);

    static Cell PivotOf(const State& purse) { return {purse["cells"][0][0], purse["cells"][0][1]}; }

private:
    void Launch(const std::filesystem::path& levelFile, const std::filesystem::path& configuration = {},
                bool start = true);

    std::optional<TemporaryFolder> _folder;
    std::optional<Driver> _driver;
    std::optional<Hand> _hand;
};

} // namespace Quorvane::Testing
