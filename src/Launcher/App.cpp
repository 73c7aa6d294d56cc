/*
 * Puts one run together: the engine's Runtime first, then its subsystems and the desktop platform,
 * and last the way to a backend. That is either a given one or a server started here, whose
 * address and credentials the game finds as BackendAccess in the Runtime.
 */
#include "Launcher/App.h"

#include "Engine/Core/Files.h"
#include "Engine/Subsystems.h"
#include "Framework/Settings/BackendAccess.h"
#include "Game/Game.h"
#include "Platform/DesktopPlatform.h"

namespace Quorvane {

// The assets are looked for beside the executable itself, so the working directory and a symbolic
// link to the program make no difference.
App::App(const LaunchOptions& options, std::shared_ptr<Clock> clock, std::optional<std::uint64_t> seed)
    : _runtime({
          .assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets",
          .dataFolder = options.dataFolder,
          .clock = std::move(clock),
          .seed = seed,
          .screenSize = options.size,
          .version = GameVersion(),
          .launchUrl = options.launchUrl,
          .offline = options.offline,
      }) {
    AddSubsystems(_runtime);
    AddDesktopPlatform(_runtime);
    ConnectBackend(options);
}

void App::Start() {
    StartGame(_runtime);
}

void App::ConnectBackend(const LaunchOptions& options) {
    using Framework::BackendAccess;
    if (options.offline || !options.backendUrl.empty()) {
        _runtime.Add<BackendAccess>(BackendAccess::FromEnvironment(options.backendUrl));
        return;
    }
    // An empty data folder is handed on as an empty path, with which Backend keeps its state in
    // memory.
    LocalBackend::Server& server = _localBackend.emplace(LocalBackend::ServerOptions{
        _runtime.Options().assetFolder / "backend", options.dataFolder.empty() ? "" : options.dataFolder / "backend"});
    if (!options.configurationFile.empty())
        server.SetConfiguration(ReadFile(options.configurationFile));
    _runtime.Add<BackendAccess>(BackendAccess{server.Url(), server.ClientId(), server.ClientSecret()});
}

} // namespace Quorvane
