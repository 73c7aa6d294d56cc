// The life of the backend connection as a whole: whether the player is logged in, and two ways to start over.
#pragma once

#include "Engine/Core/Event.h"

namespace Quorvane::Framework {

class IHalvexHandlerProvider {
public:
    virtual ~IHalvexHandlerProvider() = default;

    virtual const Event<>& RestartFromSplashScreenAction() const = 0;
    /// Logged in, and no login under way.
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsLoginInProgress() const = 0;
    virtual bool IsSessionLoggedIn() const = 0;
    virtual void OnApplicationPaused(bool paused) = 0;
    /// Asks for a restart of the whole framework.
    virtual void RestartFromSplashScreen() = 0;
    /// Disposes the backend's services and starts them again on a new session. Returns at once.
    virtual void Reload() = 0;
    virtual void SetIsLoginInProgress(bool inProgress) = 0;
    virtual void SetIsLoggedIn(bool loggedIn) = 0;
};

} // namespace Quorvane::Framework
