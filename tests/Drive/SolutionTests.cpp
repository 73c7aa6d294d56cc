// Every shipped level is won by its own solution, through the real game, in the order of play.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Drive/PuzzleTest.h"
#include "Engine/Core/Files.h"

#include <fmt/format.h>

#include <set>

namespace Quorvane::Testing {
namespace {

using Solutions = PuzzleTest;

// Takes the ids from the file names, without their extension, so the test counts what is in the
// folder and not what the game lists.
std::set<std::string> ShippedLevelIds() {
    std::set<std::string> ids;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/levels"))
        ids.insert(file.path().stem().string());
    return ids;
}

TEST_F(Solutions, WinEveryShippedLevelInItsTimeAndGoOnIntoAShuffledSecondRound) {
    const std::set<std::string> shipped = ShippedLevelIds();
    PlayShipped();
    std::set<std::string> won;
    std::vector<std::string> secondRound;
    // Three levels more than there are files, to see the start of the second round.
    for (std::size_t played = 0; played < shipped.size() + 3; ++played) {
        const State state = Settled();
        const std::string id = state["id"];
        SCOPED_TRACE(id);
        if (played < shipped.size())
            EXPECT_EQ(id, fmt::format("level-{:02}", played + 1)) << "the first round keeps the order of the list";
        else
            secondRound.push_back(id);
        // A failed ASSERT inside Win only returns from Win; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(Win());
        EXPECT_GT(Do("state")["time"], 0);
        won.insert(id);
        Do("wait 1.2");
        Do("tap Next");
        Do("wait 3");
    }
    // Replays in the second round add nothing to the set, so equal sizes mean that each file was
    // won.
    EXPECT_EQ(won.size(), shipped.size()) << "every file in the folder is in the queue";
    EXPECT_EQ(Resolve<ILevelService>().RoundCount(), 2);
    EXPECT_EQ(std::set(secondRound.begin(), secondRound.end()).size(), secondRound.size());
    EXPECT_FALSE(std::set(secondRound.begin(), secondRound.end()).contains("level-01")) << "the tutorial does not loop";
    // Launch fixes the seed at 1, so this does not hang on the luck of a shuffle that happens to
    // keep the order.
    EXPECT_NE(secondRound, (std::vector<std::string>{"level-02", "level-03", "level-04"})) << "the loop is shuffled";
}

TEST_F(Solutions, WinTheExampleInTheManual) {
    const std::string manual = ReadFile(SourceFolder() / "docs/levels.md");
    // Cuts out the text from the first brace after the json fence up to the closing fence.
    const std::size_t start = manual.find('{', manual.find("```json"));
    Play(manual.substr(start, manual.find("```", start) - start));
    Win();
}

} // namespace
} // namespace Quorvane::Testing
