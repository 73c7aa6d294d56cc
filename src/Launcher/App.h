// One run of the whole application, put together the same way for the player and for the driver.
#pragma once

#include "Engine/Core/Runtime.h"
#include "Launcher/LaunchOptions.h"

namespace Quorvane {

class App {
public:
    /// Builds the engine and the platform. Devices can be attached before Start.
    App(const LaunchOptions& options, std::shared_ptr<Clock> clock, std::optional<std::uint64_t> seed = {});

    /// Hands the engine to the game.
    void Start();

    Runtime& Engine() { return _runtime; }

private:
    Runtime _runtime;
};

} // namespace Quorvane
