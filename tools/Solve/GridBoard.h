// A level played on paper: whole cells, no time, and the game's own swap planner.
//
// It is for finding solutions, and proves nothing: only the game itself can show that a hand gets a purse through.
#pragma once

#include "GameDesign/LevelFile.h"
#include "Systems/_Game/SolverSystem/VirtualModel.h"

#include <cstdint>
#include <optional>

namespace Quorvane::Solve {

using GameDesign::Cell;

/// All that changes in play. Purses are in the order of the file.
struct Position {
    std::vector<std::optional<Cell>> pivots; ///< None for a purse that has left.
    std::vector<std::uint8_t> coins;         ///< Their colours, seat by seat and purse by purse.

    bool operator==(const Position&) const = default;
};

/// Where the pivot starts, turns and is let go.
using Drag = std::vector<Cell>;

class GridBoard {
public:
    explicit GridBoard(const GameDesign::LevelFile& level);

    const Position& Start() const { return _start; }
    /// A shortest drag to each place that the purse can reach, its own included.
    std::vector<Drag> Drags(const Position& position, std::size_t purse) const;
    /// The board at rest after the purse is let go there.
    Position Drop(Position position, std::size_t purse, Cell pivot) const;
    /// A guess at the number of drags that are still needed. It is 0 only when the level is won.
    float Remaining(const Position& position) const;

private:
    struct Purse {
        std::uint8_t colour;
        std::vector<Cell> offsets;
        std::size_t firstSeat, seats;
    };

    struct Square {
        enum class Kind : std::uint8_t { Nothing, Wall, Gate, Floor, Purse };
        Kind kind = Kind::Nothing;
        std::size_t index = 0; ///< Of the gate or the purse.
    };

    using Grid = std::vector<Square>;
    class Cascade;

    std::uint8_t ColourOf(const std::string& name);
    SolverSystem::ColorId IdOf(std::uint8_t colour) const { return &_colours[colour]; }
    bool Contains(Cell cell) const;
    std::size_t IndexOf(Cell cell) const;
    Grid GridOf(const Position& position) const;
    bool IsComplete(const Position& position, std::size_t purse) const;
    bool Fits(const Grid& grid, std::size_t purse, Cell pivot) const;
    bool IsWayOut(const Grid& grid, std::size_t purse, Cell pivot, std::size_t gate, Cell direction) const;
    bool CanLeave(const Grid& grid, std::size_t purse, Cell pivot) const;

    std::vector<std::string> _colours;
    std::vector<Purse> _purses;
    std::vector<std::uint8_t> _gateColours;
    Cell _size{0}; ///< With a border of one cell all round.
    Grid _empty;
    Position _start;
};

} // namespace Quorvane::Solve
