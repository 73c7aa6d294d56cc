/*
 * Reads a level file, searches for drags that win it and prints them as a JSON member, without the
 * enclosing braces. The arguments go from main to PrintSolution, which parses the level against
 * the colour names found on disk and runs the search. Failures travel as exceptions to main, which
 * reports them on standard error and returns 1.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Solve/Search.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Quorvane::Solve {
namespace {

constexpr std::size_t SizeLimit = 1 << 20;

/// The stems of the colour assets that lie beside the program.
std::vector<std::string> ColourNames() {
    std::vector<std::string> names;
    // The link gives the program's own path, so the working directory does not matter. A missing
    // folder throws.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/colours";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().stem());
    return names;
}

std::string ToJson(const Drag& drag) {
    std::vector<std::string> cells;
    for (const Cell cell : drag)
        cells.push_back(fmt::format("[{}, {}]", cell.x, cell.y));
    // A drag through (1, 2) and (3, 2) becomes [[1, 2], [3, 2]].
    return fmt::format("[{}]", fmt::join(cells, ", "));
}

void PrintSolution(const std::string& file, std::size_t mostPositions) {
    const std::string text = ReadFile(file, SizeLimit);
    const auto solution = FindSolution(GameDesign::LevelFile::Parse(text, ColourNames()), mostPositions);
    // An empty list passes, as it means that the level is won at the start.
    if (!solution)
        throw InvalidOperationError("found no solution");
    std::vector<std::string> drags;
    std::ranges::transform(*solution, std::back_inserter(drags), ToJson);
    fmt::print("  \"solution\": [\n    {}\n  ]\n", fmt::join(drags, ",\n    "));
}

} // namespace
} // namespace Quorvane::Solve

int main(int argc, char** argv) try {
    std::string file;
    std::size_t mostPositions = 500'000;
    CLI::App parser("Searches for drags that win a level. See docs/levels.md.", "tuppence-solve");
    parser.add_option("LEVEL", file, "The level file")->required()->check(CLI::ExistingFile);
    parser.add_option("--positions", mostPositions, "Give up after this many positions")->capture_default_str();
    CLI11_PARSE(parser, argc, argv);
    Quorvane::Solve::PrintSolution(file, mostPositions);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tuppence-solve: {}\n", error.what());
    return 1;
}
