// A level as its file describes it. docs/levels.md has the format.
#pragma once

#include "Engine/Math/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Quorvane::GameDesign {

/// x counts from the left; y is the board's z, and counts from the row nearest the player.
using Cell = Vector2Int;

struct LevelFile {
    static constexpr int MaxSide = 32;

    struct Gate {
        std::string colour;
        std::vector<Cell> cells;
        Cell direction{0, 1};
    };

    struct Purse {
        std::string colour;
        std::vector<Cell> cells; ///< The pivot first.
        std::vector<std::string> coins;

        std::size_t SeatsPerCell() const { return coins.size() / cells.size(); }
    };

    /// Throws DataError, naming the field, for anything that makes no board. `colours` are the names that may be used.
    static LevelFile Parse(std::string_view text, std::span<const std::string> colours);

    /// Every cell that touches the floor, if only at a corner, and is no gate.
    std::vector<Cell> Walls() const;

    int time = 120; ///< Seconds.
    bool hard = false;
    bool excludeLoop = false;
    std::vector<Cell> floor;
    std::vector<Gate> gates;
    std::vector<Purse> purses;
    /// JSON to lay over the level's finished object tree, as one template is laid over another. May be empty.
    std::string extras;
    /// Drags that win the level. The game ignores them.
    std::vector<std::vector<Cell>> solution;
};

/// Where a cell's centre is, on the floor.
inline Vector3 WorldPositionOf(Cell cell) {
    return {cell.x, 0, cell.y};
}

} // namespace Quorvane::GameDesign
