/*
 * Describes the shared options to CLI11, checks their values while they are parsed, and turns the
 * outcome into an optional exit status, where none means go on. The checks here report through
 * CLI11's own errors, so a bad size and an unknown option end the same way: one line on standard
 * error and BadUsage.
 */
#include "Launcher/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace Quorvane {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// "540x960" is cut at the first "x" into 540 and 960. In "540x960x2" the second part is "960x2",
// where the number stops short of the end, so it is refused.
Vector2Int ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // An empty side and a number too big for an int both leave `value` at 0 with the text used
        // up, so it is the lower limit that refuses them. "540" without a cross fails this way on
        // its height.
        if (std::from_chars(digits.data(), end, value).ptr != end || value < SmallestSide || value > LargestSide)
            throw CLI::ValidationError("--size",
                                       fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
        return value;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

// A relative XDG_DATA_HOME is passed over and HOME is tried next.
std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "tuppence";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tuppence";
    throw CLI::ValidationError("--data-dir", "is needed where HOME is not set");
}

// CLI11 takes the returned text as the complaint, and an empty one as approval.
std::string CheckWebUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https URL";
}

std::string CheckLink(const std::string& link) {
    return link.find(':') != std::string::npos ? "" : "expected a URL";
}

// The parser writes through references into `options`, so that object has to outlive the parsing.
void AddOptions(CLI::App& parser, LaunchOptions& options) {
    parser.set_version_flag("--version", fmt::format("Tuppence {}", GameVersion()));
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept [$XDG_DATA_HOME/tuppence]")
        ->type_name("DIR");
    CLI::Option* backend =
        parser.add_option("--backend", options.backendUrl, "Use this backend in place of the local one");
    backend->type_name("URL")->check(CheckWebUrl);
    parser.add_flag("--offline", options.offline, "Behave as a device without a network")->excludes(backend);
    parser.add_option("--config", options.configurationFile, "The remote configuration that the local backend serves")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->excludes(backend);
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The screen's size [540x960]")
        ->type_name("WxH");
    parser.add_option("LAUNCH-URL", options.launchUrl, "A deep link to start with")->type_name("")->check(CheckLink);
}

} // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& customize) {
    CLI::App parser("Drag purses together, sort their coins and cash them out before the clock runs down.", "tuppence");
    AddOptions(parser, options);
    if (customize)
        customize(parser);
    try {
        parser.parse(argc, argv);
        // The default is worked out only after parsing and only when no folder was given, so
        // --help and --data-dir work without HOME. A relative folder is fixed here against the
        // current directory.
        options.dataFolder =
            std::filesystem::absolute(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first, or a request
        // for help would end as bad usage.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return BadUsage;
    }
}

const char* GameVersion() {
    return TUPPENCE_VERSION;
}

} // namespace Quorvane
