// How the player reaches the game's support.
#pragma once

namespace Quorvane::Framework {

class ISupportProvider {
public:
    virtual ~ISupportProvider() = default;

    /// Opens the device's mail program on a message to the address that the remote configuration gives.
    virtual void OpenSupportEmail() = 0;
};

} // namespace Quorvane::Framework
