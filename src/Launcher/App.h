// One run of the whole application, put together the same way for the player and for the driver.
#pragma once

#include "Engine/Core/Runtime.h"
#include "Launcher/LaunchOptions.h"
#include "LocalBackend/Server.h"

namespace Quorvane {

class App {
public:
    /// Builds the engine and the platform, and starts the local backend if that is used.
    /// Devices can be attached before Start.
    App(const LaunchOptions& options, std::shared_ptr<Clock> clock, std::optional<std::uint64_t> seed = {});

    /// Hands the engine to the game.
    void Start();

    Runtime& Engine() { return _runtime; }

private:
    void ConnectBackend(const LaunchOptions& options);

    // Started after the engine has locked the data folder, and stopped after it has closed its connections.
    std::optional<LocalBackend::Server> _localBackend;
    Runtime _runtime;
};

} // namespace Quorvane
