// A session's operations as tasks, with no time-out and no retry of their own.
#pragma once

#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"

namespace Quorvane::Framework::SessionExtensions {

// AsTask supplies the callbacks, and the generic lambda passes them on, however many there are, as
// the last arguments of the session's method. This is a plain function and not a coroutine, so it
// keeps no copy of its arguments: the lambda refers to the session and the credentials, which must
// live at least until AsTask has run it.
inline Task<std::string> FindPlayerAsync(Halvex::Session& session, const Halvex::NetworkCredentials& credentials) {
    return OrbinHalvex::AsTask<std::string>([&](auto... callbacks) { session.FindPlayer(credentials, callbacks...); });
}

// One type applies to the whole list, so ids of different types need separate calls.
inline Task<Halvex::Session::OtherPlayers> FindPlayersAsync(Halvex::Session& session, Halvex::Session::IdType type,
                                                            const std::vector<std::string>& ids) {
    return OrbinHalvex::AsTask<Halvex::Session::OtherPlayers>(
        [&](auto... callbacks) { session.FindPlayers(type, ids, callbacks...); });
}

inline Task<bool> LoginAsync(Halvex::Session& session, const Halvex::NetworkCredentials& credentials) {
    return OrbinHalvex::AsTask<bool>([&](auto... callbacks) { session.Login(credentials, callbacks...); });
}

inline Task<bool> RegisterPlayerAsync(Halvex::Session& session) {
    return OrbinHalvex::AsTask<bool>([&](auto... callbacks) { session.RegisterPlayer(callbacks...); });
}

inline Task<bool> RestoreAsync(Halvex::Session& session) {
    return OrbinHalvex::AsTask<bool>([&](auto... callbacks) { session.Restore(callbacks...); });
}

// Differs from the overload above only in handing the session a token of the caller's; the lambda
// holds it by reference, like the session.
inline Task<bool> RestoreAsync(Halvex::Session& session, const std::string& refreshToken) {
    return OrbinHalvex::AsTask<bool>([&](auto... callbacks) { session.Restore(refreshToken, callbacks...); });
}

inline Task<Halvex::AccessToken> UpdateAccessTokenAsync(Halvex::Session& session) {
    return OrbinHalvex::AsTask<Halvex::AccessToken>(
        [&](auto... callbacks) { session.UpdateAccessToken(callbacks...); });
}

} // namespace Quorvane::Framework::SessionExtensions
