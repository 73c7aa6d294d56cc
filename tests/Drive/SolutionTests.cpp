#include "Drive/PuzzleTest.h"
#include "Engine/Core/Files.h"

namespace Quorvane::Testing {
namespace {

using Solutions = PuzzleTest;

TEST_F(Solutions, WinEveryShippedLevel) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/levels")) {
        SCOPED_TRACE(file.path().filename());
        Play(ReadFile(file.path()));
        Win();
    }
}

TEST_F(Solutions, WinTheExampleInTheManual) {
    const std::string manual = ReadFile(SourceFolder() / "docs/levels.md");
    const std::size_t start = manual.find('{', manual.find("```json"));
    Play(manual.substr(start, manual.find("```", start) - start));
    Win();
}

} // namespace
} // namespace Quorvane::Testing
