/*
 * Runs the game through a Driver and checks the JSON it answers with. Play and PlayShipped both
 * tear down any running game and end in Launch, which builds a new driver and then the hand that
 * touches its engine; the helpers that send commands, touch or look things up need that done
 * first. Commands go through Do. Settled adds the checks on coins, lids and cells, and Win repeats
 * them after each drag.
 */
#include "Drive/PuzzleTest.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "ApplicationContext/Contracts/IPanelService.h"
#include "Engine/Core/Log.h"
#include "GameDesign/CellSet.h"
#include "GameDesign/LevelParent.h"
#include "Systems/Core/GameSystem/GameService.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

namespace Quorvane::Testing {

void PuzzleTest::Play(std::string_view level) {
    TearDown();
    // A new folder for each call, so no saves carry over from an earlier Play in the same test.
    _folder.emplace();
    Launch(_folder->Write("board.json", level));
}

void PuzzleTest::PlayShipped(const std::filesystem::path& configuration, bool start) {
    TearDown();
    // An existing folder stays, because the next driver looks for its saves under the same path.
    if (!_folder)
        _folder.emplace();
    Launch({}, configuration, start);
}

void PuzzleTest::Launch(const std::filesystem::path& levelFile, const std::filesystem::path& configuration,
                        bool start) {
    _driver.emplace(
        DriverOptions{.launch = {.dataFolder = _folder->Path() / "data", .configurationFile = configuration},
                      .seed = 1,
                      .levelFile = levelFile});
    _hand.emplace(Engine());
    if (start)
        Do("start");
}

void PuzzleTest::TearDown() {
    // Play calls this before gtest does, so there may be no driver yet. The hand goes before the
    // driver whose engine it was built on.
    if (_driver)
        EXPECT_EQ(Engine().GetLog().UnhandledErrorCount(), 0);
    _hand.reset();
    _driver.reset();
}

auto PuzzleTest::Do(std::string_view command) -> State {
    State answer = State::parse(_driver->Execute(command));
    EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
    return answer;
}

auto PuzzleTest::Settled() -> State {
    Do("settle");
    const State state = Do("state");
    const GameDesign::LevelFile& file = Level().File();

    // Starts as the whole floor. Each purse takes its cells out, so erase returns 0 both for a
    // cell off the floor and for one already taken.
    GameDesign::CellSet free(file.floor.begin(), file.floor.end());
    std::multiset<std::string> coins;
    for (const State& purse : state["purses"]) {
        const std::vector<std::string> own = purse["coins"];
        coins.insert(own.begin(), own.end());
        // A red purse with red, red counts 2 of 2: lid on, no coins shown. With red, blue it
        // counts 1 of 2: lid off, both shown.
        const bool isComplete = std::ranges::count(own, purse["colour"].get<std::string>()) == std::ssize(own);
        EXPECT_EQ(purse["lid"], isComplete) << purse;
        EXPECT_EQ(purse["coinsShown"], isComplete ? 0 : own.size()) << purse;
        // A purse that has left holds no cells, but its coins were already counted above.
        if (purse["gone"])
            continue;
        for (const State& cell : purse["cells"])
            EXPECT_EQ(free.erase(Cell(cell[0], cell[1])), 1u) << purse << " is off the floor or on another";
    }

    std::multiset<std::string> dealt;
    for (const GameDesign::LevelFile::Purse& purse : file.purses)
        dealt.insert(purse.coins.begin(), purse.coins.end());
    // Compares amounts per colour, whichever purse holds them: TwoPurses must always add up to
    // four red and two blue.
    EXPECT_EQ(coins, dealt);
    return state;
}

void PuzzleTest::Revive() {
    GameSystem::ClearEndPanels(Resolve<IPanelService>(), Resolve<ICanvasHandler>());
    Resolve<ILevelService>().ReviveLevel();
}

void PuzzleTest::Drag(std::span<const Cell> cells) {
    std::string command = "drag";
    for (const Cell cell : cells)
        command += fmt::format(" {},{}", cell.x, cell.y);
    Do(command);
}

void PuzzleTest::Win() {
    for (const std::vector<Cell>& drag : Level().File().solution) {
        Drag(drag);
        Settled();
    }
    const State end = Do("state");
    ASSERT_EQ(end["result"], "won") << end["purses"];
}

const GameDesign::GameLevel& PuzzleTest::Level() {
    return dynamic_cast<const GameDesign::GameLevel&>(*Resolve<ILevelService>().CurrentLevel());
}

ShapeSystem::Shape& PuzzleTest::Purse(std::size_t index) {
    // Inactive purses are included so that an index still means the same purse after another has
    // left. An index past the end throws.
    return *Level().Board().shapeParent->FindAllInChildren<ShapeSystem::Shape>(Inactive::Include).at(index);
}

Vector2 PuzzleTest::PlaceOf(std::size_t index) {
    // The board lies in the x-z plane, so z becomes the y of a cell.
    const Vector3 position = Purse(index).Owner().Position();
    return {position.x, position.z};
}

} // namespace Quorvane::Testing
