#include "Drive/PuzzleTest.h"
#include "Engine/Core/Files.h"

#include <fmt/format.h>

namespace Quorvane::Testing {
namespace {

class Solutions : public PuzzleTest {
protected:
    void ExpectWonByItsSolution(std::string_view level) {
        Play(level);
        for (const std::vector<Cell>& drag : Level().File().solution) {
            std::string command = "drag";
            for (const Cell cell : drag)
                command += fmt::format(" {},{}", cell.x, cell.y);
            Do(command);
            Settled();
        }
        const State end = Do("state");
        EXPECT_EQ(end["result"], "won") << end["purses"];
    }
};

TEST_F(Solutions, WinEveryShippedLevel) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/levels")) {
        SCOPED_TRACE(file.path().filename());
        ExpectWonByItsSolution(ReadFile(file.path()));
    }
}

TEST_F(Solutions, WinTheExampleInTheManual) {
    const std::string manual = ReadFile(SourceFolder() / "docs/levels.md");
    const std::size_t start = manual.find('{', manual.find("```json"));
    ExpectWonByItsSolution(manual.substr(start, manual.find("```", start) - start));
}

} // namespace
} // namespace Quorvane::Testing
