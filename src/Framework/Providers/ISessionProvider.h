// The one player session of this installation. Every other backend object is built on the adapter that it hands out.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Time/Clock.h"

#include <memory>
#include <string>

namespace Quorvane::Framework {

class ISessionAdapter;

class ISessionProvider {
public:
    virtual ~ISessionProvider() = default;

    /// Logs in unless the player is logged in or a login is under way. Either flag makes one who is logged in do so
    /// anew.
    virtual Task<> RetryLogin(bool force = false, bool forceFetchAssets = false) = 0;
    /// Throws InvalidOperationError while there is no session.
    virtual std::shared_ptr<ISessionAdapter> Get() const = 0;
    /// Tries to log in first if need be. The session that comes back may still not be ready.
    virtual Task<std::shared_ptr<ISessionAdapter>> GetAsync() = 0;
    virtual bool IsReady() const = 0;
    /// That of the last login, even of an earlier run. Empty when there never was one.
    virtual std::string GetHalvexAccountId() const = 0;
    virtual bool IsPlayerBanned() const = 0;
    virtual bool HasInternetReachability() const = 0;
    virtual DateTime GetBannedUntil() const = 0;
    virtual void SetIsLoggedIn(bool loggedIn) = 0;
    /// Starts over with a session that is not logged in. The old one goes on serving those who hold it.
    virtual void CreateSession() = 0;
    /// One attempt to restore the stored player or, if there is none, to register. Throws when it fails.
    virtual Task<> TryToRestoreSession() = 0;
};

} // namespace Quorvane::Framework
