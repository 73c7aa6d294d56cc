/*
 * Parses the JSON of a level and checks that its pieces fit together. The floor is read first,
 * then the gates and the purses through one PieceReader, which remembers the cells already taken,
 * so that a piece is refused where it overlaps an earlier one. Faults are reported through the
 * reader of the element concerned. Cells in a CellSet come out row by row, whatever order they
 * went in.
 */
#include "GameDesign/LevelFile.h"

#include "Engine/Serialization/Mapping.h"
#include "GameDesign/CellSet.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::GameDesign {

namespace {

constexpr std::pair<std::string_view, Cell> Sides[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"forward", {0, 1}}, {"back", {0, -1}}};

bool IsBeside(Cell cell, const CellSet& others) {
    return std::ranges::any_of(Sides, [&](const auto& side) { return others.contains(cell + side.second); });
}

// Grows outwards from the last cell, dropping from the list whatever lies beside a reached cell,
// until a pass drops nothing. For x = 0, 1, 2 in a row it starts at 2, drops 1 in the first pass
// and 0 in the second. The cells must be distinct and at least one, which Take has seen to.
bool IsConnected(std::vector<Cell> cells) {
    CellSet reached{cells.back()};
    cells.pop_back();
    while (std::erase_if(cells, [&](Cell cell) { return IsBeside(cell, reached) && reached.insert(cell).second; }) >
           0) {
    }
    return cells.empty();
}

Cell ReadCell(const JsonReader& reader) {
    // Keeps later sums and doublings of coordinates far from overflow.
    constexpr int Far = 1000;
    if (!reader.IsArray() || reader.Size() != 2)
        reader.Fail("expected a cell, [x, z]");
    return {reader.Element(0).AsInteger(-Far, Far), reader.Element(1).AsInteger(-Far, Far)};
}

Cell ReadDirection(const JsonReader& reader) {
    for (const auto& [name, step] : Sides) {
        if (name == reader.AsString())
            return step;
    }
    reader.Fail("expected left, right, forward or back");
}

std::vector<Cell> ReadFloor(const JsonReader& reader) {
    const auto tooLarge = fmt::format("the floor is at most {0} by {0}", LevelFile::MaxSide);
    if (reader.Size() > LevelFile::MaxSide)
        reader.Fail(tooLarge);
    std::vector<Cell> floor;
    for (std::size_t z = 0; z < reader.Size(); ++z) {
        // The file lists the farthest row first, so its last row is z = 0. Of two rows, element 1
        // gives z = 0 and element 0 gives z = 1. Rows may differ in length, and what a short one
        // lacks is not floor.
        const JsonReader row = reader.Element(reader.Size() - 1 - z);
        const std::string& marks = row.AsString();
        if (marks.find_first_not_of(".#") != std::string::npos)
            row.Fail("a row holds only \".\" and \"#\"");
        if (marks.size() > LevelFile::MaxSide)
            row.Fail(tooLarge);
        for (std::size_t x = 0; x < marks.size(); ++x) {
            if (marks[x] == '.')
                floor.emplace_back(x, z);
        }
    }
    if (floor.empty())
        reader.Fail("there is no slot");
    return floor;
}

/// Reads the gates and purses, each against the floor and against those before it.
class PieceReader {
public:
    // The floor is copied, but the colours are only viewed and must outlive the reader.
    PieceReader(std::span<const Cell> floor, std::span<const std::string> colours)
        : _floor(floor.begin(), floor.end()), _colours(colours) {}

    LevelFile::Gate ReadGate(const JsonReader& reader) {
        const JsonReader cells = reader.Member("cells");
        LevelFile::Gate gate{ReadColour(reader.Member("colour")), Take(cells, false),
                             ReadDirection(reader.Member("direction"))};
        // One cell beside the floor is enough, and touching at a corner does not count. Unlike a
        // purse, a gate need not be connected.
        if (std::ranges::none_of(gate.cells, [&](Cell cell) { return IsBeside(cell, _floor); }))
            cells.Fail("the gate borders no slot");
        return gate;
    }

    LevelFile::Purse ReadPurse(const JsonReader& reader) {
        const JsonReader cells = reader.Member("cells");
        const JsonReader coins = reader.Member("coins");
        LevelFile::Purse purse{ReadColour(reader.Member("colour")), Take(cells, true), {}};
        if (!IsConnected(purse.cells))
            cells.Fail("the cells are not connected");
        // Allows one, two or four seats per cell, so that SeatsPerCell divides evenly: three cells
        // take 3, 6 or 12 coins.
        if (const std::size_t count = purse.cells.size();
            coins.Size() != count && coins.Size() != 2 * count && coins.Size() != 4 * count)
            coins.Fail(fmt::format("expected {}, {} or {} coins", count, 2 * count, 4 * count));
        for (const JsonReader& coin : coins.Elements())
            purse.coins.push_back(ReadColour(coin));
        return purse;
    }

private:
    std::string ReadColour(const JsonReader& reader) const {
        if (std::ranges::count(_colours, reader.AsString()) == 0)
            reader.Fail(fmt::format("unknown colour; expected {}", fmt::join(_colours, ", ")));
        return reader.AsString();
    }

    // Returns the cells in the order of the file, which keeps a purse's pivot first. Each is
    // marked as taken at once, so a cell listed twice in one piece fails as well.
    std::vector<Cell> Take(const JsonReader& reader, bool onFloor) {
        std::vector<Cell> cells;
        for (const JsonReader& element : reader.Elements()) {
            const Cell cell = cells.emplace_back(ReadCell(element));
            if (_floor.contains(cell) != onFloor)
                element.Fail(onFloor ? "the cell is off the floor" : "a gate stands beside the floor, not on it");
            if (!_taken.insert(cell).second)
                element.Fail("the cell overlaps another");
        }
        if (cells.empty())
            reader.Fail("there is no cell");
        return cells;
    }

    CellSet _floor;
    CellSet _taken;
    std::span<const std::string> _colours;
};

std::vector<JsonReader> OptionalList(const JsonReader& reader, std::string_view name) {
    const std::optional<JsonReader> list = reader.FindMember(name);
    return list ? list->Elements() : std::vector<JsonReader>();
}

} // namespace

LevelFile LevelFile::Parse(std::string_view text, std::span<const std::string> colours) {
    const auto document = ParseJsonDocument(text);
    const JsonReader reader(*document);
    LevelFile level;
    Fields().Add("time", level.time).Add("hard", level.hard).Add("excludeLoop", level.excludeLoop).Read(reader);
    // The default is 120, so a negative time came from the file and the member is there to be
    // named.
    if (level.time < 0)
        reader.Member("time").Fail("is negative");

    level.floor = ReadFloor(reader.Member("floor"));
    PieceReader pieces(level.floor, colours);
    for (const JsonReader& gate : OptionalList(reader, "gates"))
        level.gates.push_back(pieces.ReadGate(gate));
    for (const JsonReader& purse : reader.Member("purses").Elements())
        level.purses.push_back(pieces.ReadPurse(purse));

    // These cells are checked for form and range, but not against the floor or the pieces.
    for (const JsonReader& drag : OptionalList(reader, "solution"))
        std::ranges::transform(drag.Elements(), std::back_inserter(level.solution.emplace_back()), ReadCell);
    // Kept as text, which GameLevel parses again whenever it builds the board.
    if (const std::optional<JsonReader> extras = reader.FindMember("extras"))
        level.extras = ToJsonText(extras->Document());
    return level;
}

// Works in whole cells, unlike the frame's mesh. A floor of one cell has eight walls, or seven
// with a one-cell gate beside it.
std::vector<Cell> LevelFile::Walls() const {
    CellSet walls = BorderOf({floor.begin(), floor.end()});
    for (const Gate& gate : gates) {
        for (const Cell cell : gate.cells)
            walls.erase(cell);
    }
    return {walls.begin(), walls.end()};
}

} // namespace Quorvane::GameDesign
