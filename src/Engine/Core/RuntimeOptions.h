#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane {

class Clock;

struct RuntimeOptions {
    std::filesystem::path assetFolder;
    /// Where the player's data is kept. With none, nothing is written to disk.
    std::filesystem::path dataFolder;
    /// With none, a stepped clock.
    std::shared_ptr<Clock> clock;
    /// Of the shared random stream. With none, every run differs.
    std::optional<std::uint64_t> seed;
    /// In pixels, until a window says otherwise.
    Vector2Int screenSize{540, 960};
    /// A name such as "en-US". With none, the environment's.
    std::optional<std::string> culture;
    std::string version;
    std::string launchUrl;
    /// Reports the network as unreachable, whatever the machine says.
    bool offline = false;
};

} // namespace Quorvane
