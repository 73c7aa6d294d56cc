/*
 * Plays a level on a flat grid of squares, without the engine. The constructor lays out the fixed
 * squares and the start position; Drags finds where a purse can be taken, Drop puts it there and
 * lets a Cascade play out the swaps and exits, and Remaining estimates the drags still to come. A
 * Position holds just the pivots and coins, and a purse without a pivot has left. Grids with
 * purses on them are built from it by GridOf when needed.
 */
#include "Solve/GridBoard.h"

#include "Systems/_Commons/Constants.h"
#include "Systems/_Game/SolverSystem/SwapPlanner.h"

#include <algorithm>
#include <bitset>

namespace Quorvane::Solve {

using namespace SolverSystem;

namespace {

/// In the order in which the game looks for neighbours, which breaks the planner's ties.
std::array<Cell, 4> Steps() {
    std::array<Cell, 4> steps{};
    // The game's z becomes the y of a cell.
    std::ranges::transform(Constants::Directions, steps.begin(), [](Vector3 way) { return Cell(way.x, way.z); });
    return steps;
}

} // namespace

/// The swap runs that follow one drop.
class GridBoard::Cascade {
public:
    // Changes the caller's position in place. The grid has to be rebuilt when a purse leaves, but
    // not after a swap, which moves coins and no squares.
    Cascade(const GridBoard& board, Position& position)
        : _board(board), _position(position), _grid(board.GridOf(position)) {}

    void Run(std::size_t dropped) {
        // A purse that is complete and can leave goes without swapping. Otherwise it swaps first,
        // and each run that had steps starts the search again at purse 0. It ends when a full
        // round finds no swap, or after 100 further runs.
        if (TryLeaving(dropped))
            return;
        constexpr int MostRuns = 100;
        bool hasSwapped = TrySwapping(dropped);
        for (int runs = 0; hasSwapped && runs < MostRuns; ++runs) {
            hasSwapped = false;
            for (std::size_t purse = 0; purse < _position.pivots.size() && !hasSwapped; ++purse)
                hasSwapped = _position.pivots[purse] && TrySwapping(purse);
        }
    }

private:
    // The purse itself comes first, then those that touch it directly, each once. The plan names
    // purses by their place in this group, so the order must stay the same until the plan has been
    // carried out.
    std::vector<std::size_t> WithNeighbours(std::size_t purse) const {
        std::vector<std::size_t> group{purse};
        for (const Cell offset : _board._purses[purse].offsets) {
            for (const Cell step : Steps()) {
                const Square square = _grid[_board.IndexOf(*_position.pivots[purse] + offset + step)];
                if (square.kind == Square::Kind::Purse && std::ranges::count(group, square.index) == 0)
                    group.push_back(square.index);
            }
        }
        return group;
    }

    std::uint8_t& Coin(std::size_t purse, std::size_t seat) {
        return _position.coins[_board._purses[purse].firstSeat + seat];
    }

    SwapPlan Plan(std::span<const std::size_t> group) {
        VirtualModel model;
        for (const std::size_t purse : group) {
            VirtualShape& shape = model.shapes.emplace_back();
            shape.color = _board.IdOf(_board._purses[purse].colour);
            shape.slots.resize(_board._purses[purse].seats);
            for (std::size_t seat = 0; seat < shape.slots.size(); ++seat)
                shape.slots[seat].coin = VirtualCoin{_board.IdOf(Coin(purse, seat))};
        }
        return PlanSwaps(model);
    }

    bool TryLeaving(std::size_t purse) {
        if (!_board.IsComplete(_position, purse) || !_board.CanLeave(_grid, purse, *_position.pivots[purse]))
            return false;
        _position.pivots[purse].reset();
        // Opens the squares of the purse that left, for those tried after it.
        _grid = _board.GridOf(_position);
        return true;
    }

    bool TrySwapping(std::size_t purse) {
        const std::vector<std::size_t> group = WithNeighbours(purse);
        // Alone, a purse has nothing to swap, but the 0 stands for the purse itself, so it is
        // still given the chance to leave.
        const SwapPlan plan = group.size() > 1 ? Plan(group) : SwapPlan{.steps = {}, .involved = {0}};
        for (const auto& step : plan.steps) {
            if (const auto* swap = std::get_if<PlannedSwap>(&step))
                std::swap(Coin(group[swap->shapeA], swap->seatA), Coin(group[swap->shapeB], swap->seatB));
        }
        for (const std::size_t involved : plan.involved)
            TryLeaving(group[involved]);
        // Tells whether the plan had steps, not whether a purse left.
        return !plan.steps.empty();
    }

    const GridBoard& _board;
    Position& _position;
    Grid _grid;
};

GridBoard::GridBoard(const GameDesign::LevelFile& level) {
    // Leaves a border one cell wide round the floor: if the floor runs from 0 to 4, the size is 7,
    // for -1 to 5. A purse standing on the floor can thus look one step further without leaving
    // the grid.
    for (const Cell cell : level.floor)
        _size = glm::max(_size, cell + 3);
    _empty.resize(IndexOf(_size - 2) + 1);
    for (const Cell cell : level.floor)
        _empty[IndexOf(cell)] = {Square::Kind::Floor};
    // Later kinds replace earlier ones on the same square, so a gate wins over a wall and a wall
    // over the floor.
    for (const Cell cell : level.Walls())
        _empty[IndexOf(cell)] = {Square::Kind::Wall};
    for (const auto& gate : level.gates) {
        for (const Cell cell : gate.cells) {
            if (Contains(cell))
                _empty[IndexOf(cell)] = {Square::Kind::Gate, _gateColours.size()};
        }
        // Added after the gate's cells are marked, so that until then the size of the list is this
        // gate's own index.
        _gateColours.push_back(ColourOf(gate.colour));
    }
    for (const auto& purse : level.purses) {
        // The coins of all purses lie in one row, and the first seat is the length of that row so
        // far: purses of 3 and 4 coins start at 0 and 3. A purse on 2,3 and 3,3 gets the pivot 2,3
        // and the offsets 0,0 and 1,0.
        _purses.push_back({ColourOf(purse.colour), purse.cells, _start.coins.size(), purse.coins.size()});
        for (Cell& offset : _purses.back().offsets)
            offset -= purse.cells.front();
        _start.pivots.emplace_back(purse.cells.front());
        for (const std::string& coin : purse.coins)
            _start.coins.push_back(ColourOf(coin));
    }
}

// A breadth-first search over pivots, in which the list of drags is also the queue, so each pivot
// is reached in the fewest steps. The first entry holds the start twice: it stands for a drop on
// the spot, and gives every entry a point before its last.
std::vector<Drag> GridBoard::Drags(const Position& position, std::size_t purse) const {
    if (!position.pivots[purse])
        return {};
    const Grid grid = GridOf(position);
    const bool isComplete = IsComplete(position, purse);
    std::vector<Drag> drags{{*position.pivots[purse], *position.pivots[purse]}};
    std::vector<bool> isReached(grid.size());
    isReached[IndexOf(*position.pivots[purse])] = true;
    // Goes by index, because the list grows inside the loop and may move in memory.
    for (std::size_t i = 0; i < drags.size(); ++i) {
        const Cell from = drags[i].back();
        // A gate takes a complete purse out of the hand.
        if (isComplete && CanLeave(grid, purse, from))
            continue;
        const Cell heading = glm::sign(from - drags[i][drags[i].size() - 2]);
        for (const Cell step : Steps()) {
            if (isReached[IndexOf(from + step)] || !Fits(grid, purse, from + step))
                continue;
            isReached[IndexOf(from + step)] = true;
            Drag longer = drags[i];
            // Only corners are kept, so a step straight on replaces the last point. From 0,0 two
            // steps along x and one along y give 0,0 then 2,0 then 2,1. At the start it is the
            // doubled point that goes.
            if (i == 0 || step == heading)
                longer.pop_back();
            longer.push_back(from + step);
            drags.push_back(std::move(longer));
        }
    }
    return drags;
}

// Works on its own copy, so the caller can try other drops from the same position. The pivot is
// not checked; it should be the end of one of the Drags.
Position GridBoard::Drop(Position position, std::size_t purse, Cell pivot) const {
    position.pivots[purse] = pivot;
    Cascade(*this, position).Run(purse);
    return position;
}

float GridBoard::Remaining(const Position& position) const {
    float drags = 0;
    for (std::size_t i = 0; i < _purses.size(); ++i) {
        std::bitset<256> strangers;
        // Marks each foreign colour once, however many coins have it. Colour 1 holding 1, 2, 2 and
        // 3 has two strangers, hence 1 + 2 * 0.5 = 2 drags.
        for (const std::uint8_t coin : std::span(position.coins).subspan(_purses[i].firstSeat, _purses[i].seats))
            strangers[coin] = coin != _purses[i].colour;
        // One drag to leave, and a meeting, shared with another purse, for each colour that it must be rid of.
        if (position.pivots[i])
            drags += 1 + 0.5f * static_cast<float>(strangers.count());
    }
    return drags;
}

// Numbers the names in the order in which they are first met, so purses, coins and gates of one
// name share a number.
std::uint8_t GridBoard::ColourOf(const std::string& name) {
    if (std::ranges::count(_colours, name) == 0)
        _colours.push_back(name);
    return static_cast<std::uint8_t>(std::ranges::find(_colours, name) - _colours.begin());
}

bool GridBoard::Contains(Cell cell) const {
    return cell.x >= -1 && cell.y >= -1 && cell.x < _size.x - 1 && cell.y < _size.y - 1;
}

std::size_t GridBoard::IndexOf(Cell cell) const {
    // Row by row, moved by one for the border: with a width of 7, cell -1,-1 is 0 and cell 0,0 is
    // 8. The range is not checked here.
    const int index = (cell.y + 1) * _size.x + cell.x + 1;
    return static_cast<std::size_t>(index);
}

GridBoard::Grid GridBoard::GridOf(const Position& position) const {
    Grid grid = _empty;
    for (std::size_t purse = 0; purse < _purses.size(); ++purse) {
        if (!position.pivots[purse])
            continue;
        for (const Cell offset : _purses[purse].offsets)
            grid[IndexOf(*position.pivots[purse] + offset)] = {Square::Kind::Purse, purse};
    }
    return grid;
}

// Also true of a purse without seats.
bool GridBoard::IsComplete(const Position& position, std::size_t purse) const {
    return std::ranges::all_of(std::span(position.coins).subspan(_purses[purse].firstSeat, _purses[purse].seats),
                               [&](std::uint8_t coin) { return coin == _purses[purse].colour; });
}

bool GridBoard::Fits(const Grid& grid, std::size_t purse, Cell pivot) const {
    return std::ranges::all_of(_purses[purse].offsets, [&](Cell offset) {
        const Square square = grid[IndexOf(pivot + offset)];
        // Its own squares count as free, since a purse moved by one step overlaps where it stood.
        // Gates do not, so a purse is never dragged onto one.
        return square.kind == Square::Kind::Floor || (square.kind == Square::Kind::Purse && square.index == purse);
    });
}

// Follows every square of the purse in the direction to the edge of the grid. Only this gate and
// the purse itself may lie in the way among gates and purses, and no wall; one blocked square is
// enough to refuse.
bool GridBoard::IsWayOut(const Grid& grid, std::size_t purse, Cell pivot, std::size_t gate, Cell direction) const {
    for (const Cell offset : _purses[purse].offsets) {
        for (Cell cell = pivot + offset; Contains(cell); cell += direction) {
            const auto [kind, index] = grid[IndexOf(cell)];
            if (kind == Square::Kind::Wall || (kind == Square::Kind::Gate && index != gate) ||
                (kind == Square::Kind::Purse && index != purse))
                return false;
        }
    }
    return true;
}

// Looks for a gate of the purse's colour beside it, then tries all four directions, as a gate does
// not record which way it opens. Whether the purse is complete is for the callers to test.
bool GridBoard::CanLeave(const Grid& grid, std::size_t purse, Cell pivot) const {
    for (const Cell offset : _purses[purse].offsets) {
        for (const Cell step : Steps()) {
            const Square beside = grid[IndexOf(pivot + offset + step)];
            if (beside.kind == Square::Kind::Gate && _gateColours[beside.index] == _purses[purse].colour &&
                std::ranges::any_of(Steps(), [&](Cell way) { return IsWayOut(grid, purse, pivot, beside.index, way); }))
                return true;
        }
    }
    return false;
}

} // namespace Quorvane::Solve
