/*
 * Reads commands from standard input, one a line, and prints an answer for each until the input
 * ends. Blank lines get no answer. The exit status tells whether everything went well.
 */
#include "Drive/Driver.h"
#include "Engine/Core/Errors.h"
#include "Engine/Text/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace Quorvane {
namespace {

// A returned value is the status to exit with at once; nothing means that the options are filled
// in and play can begin.
std::optional<int> ParseDriverOptions(int argc, char** argv, DriverOptions& options) {
    return ParseCommandLine(argc, argv, options.launch, [&](CLI::App& parser) {
        parser.name("tuppence-drive");
        parser.description("Plays Tuppence without a display, by commands on standard input. See docs/driver.md.");
        parser.add_option("--seed", options.seed, "The same seed and commands give the same game")->type_name("N");
        parser.add_option("--level", options.levelFile, "Play this level in place of the queue's head")
            ->type_name("FILE");
    });
}

int Drive(const DriverOptions& options) {
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // The endl flushes, so a program at the other end of a pipe can read each answer before it
        // sends the next command.
        if (!Strings::IsBlank(line))
            std::cout << driver.Execute(line) << std::endl;
    }
    return driver.Succeeded() ? 0 : 1;
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) try {
    Quorvane::DriverOptions options;
    if (const std::optional<int> status = Quorvane::ParseDriverOptions(argc, argv, options))
        return *status;
    return Quorvane::Drive(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "tuppence-drive: {}\n", error.what());
    return dynamic_cast<const Quorvane::ArgumentError*>(&error) ? Quorvane::BadUsage : 1;
}
