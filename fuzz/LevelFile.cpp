// Level files: whatever the reader takes makes a board whose pieces fit the floor; anything else is a DataError.
#include "GameDesign/LevelFile.h"

#include "GameDesign/CellSet.h"
#include "Support/Fuzzing.h"

#include <algorithm>
#include <array>

using namespace Quorvane;
using namespace Quorvane::GameDesign;

namespace {

// The only colour names that the parser is given here.
const std::array<std::string, 6> Colours = {"red", "blue", "green", "yellow", "purple", "orange"};

// Purses and gates put their cells into the one set `taken`, so a cell used twice fails whether
// the two pieces are of the same kind or not.
void CheckPieces(const LevelFile& level) {
    // The set drops repeats, so equal sizes prove that no slot is listed twice: three cells with
    // one repeated leave a set of two.
    const CellSet floor(level.floor.begin(), level.floor.end());
    Fuzzing::Require(!floor.empty() && floor.size() == level.floor.size(), "the floor has slots, each once");
    for (const Cell cell : level.floor) {
        Fuzzing::Require(cell.x >= 0 && cell.y >= 0 && cell.x < LevelFile::MaxSide && cell.y < LevelFile::MaxSide,
                         "the floor fits its bounds");
    }
    CellSet taken;
    for (const LevelFile::Purse& purse : level.purses) {
        // The division rounds down, so the product is checked as well: 8 coins on 3 cells give 2
        // seats, but 2 * 3 is 6 and the purse fails.
        const std::size_t seats = purse.coins.size() / purse.cells.size();
        Fuzzing::Require((seats == 1 || seats == 2 || seats == 4) && seats * purse.cells.size() == purse.coins.size(),
                         "a purse has 1, 2 or 4 seats on every cell");
        for (const Cell cell : purse.cells)
            Fuzzing::Require(floor.contains(cell) && taken.insert(cell).second, "a purse's cells are free slots");
    }
    for (const LevelFile::Gate& gate : level.gates) {
        for (const Cell cell : gate.cells)
            Fuzzing::Require(!floor.contains(cell) && taken.insert(cell).second, "a gate's cells are off the floor");
    }
    for (const Cell wall : level.Walls())
        Fuzzing::Require(!floor.contains(wall), "no wall stands on the floor");
    Fuzzing::Require(level.time >= 0, "the time is not negative");
}

} // namespace

// A refused file ends the run without a check, since `level` is then still the empty one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelFile level;
    if (Fuzzing::Accepts<DataError>([&] { level = LevelFile::Parse(Fuzzing::TextOf(data, size), Colours); }))
        CheckPieces(level);
    return 0;
}
