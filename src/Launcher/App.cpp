#include "Launcher/App.h"

#include "Engine/Subsystems.h"
#include "Game/Game.h"
#include "Platform/DesktopPlatform.h"

namespace Quorvane {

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
}

void App::Start() {
    StartGame(_runtime);
}

} // namespace Quorvane
