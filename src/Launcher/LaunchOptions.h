// The command line that the game and the driver share.
#pragma once

#include "Engine/Math/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Quorvane {

/// The exit status for a command line, or a file named on it, that makes no sense.
inline constexpr int BadUsage = 2;

struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// With none, and unless offline, the local backend is used.
    std::string backendUrl;
    bool offline = false;
    /// What the local backend serves in place of its own remote configuration, if anything.
    std::filesystem::path configurationFile;
    Vector2Int size{540, 960};
    std::string launchUrl;
};

/// Gives an exit status when the program should end now: help or the version was asked for, or an option is bad.
/// All that is to be said has then been printed. `customize` names the program and adds its own options.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& customize = {});

const char* GameVersion();

} // namespace Quorvane
