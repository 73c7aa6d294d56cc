// The backend client library as a whole: its start, its event queue and what it remembers between runs.
#pragma once

#include "HalvexClient/Core/Identity.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Quorvane {
class Object;
}

namespace Quorvane::Veltra::Halvex {

inline constexpr std::string_view SdkVersion = "1.0.0";

struct DeviceInfo {
    std::string model;
    std::string os;
    std::string osVersion;
    std::string id;
    std::string language;
};

namespace Application {

/// Once for each engine; later calls do nothing.
void Initialize();
/// The library has no work that must stop in the background, so these two do nothing.
inline void Activate() {}
inline void Suspend() {}

// Before Initialize these throw InvalidOperationError.

/// Made by whoever first writes there. Empty when the engine keeps nothing on disk.
const std::filesystem::path& DataFolder();
const DeviceInfo& Device();
/// Runs the callback in the library's next update, so never inside the call that caused it.
void Post(std::function<void()> callback);
/// The same, dropped if `owner` is gone by then.
void Post(const Object& owner, std::function<void()> callback);

} // namespace Application

/// Kept in the engine's preferences, whose file only the user can read.
namespace Registry {

/// Made when it is first asked for.
std::string InstallationId();

// Each backend, known by its client id and secret, has a token of its own: a backend that does not know the player
// must not make the game forget the player of another. An address is no name for a backend, as the local one
// listens on another port at every start.

/// Empty when there is none.
std::string RefreshToken(const IdentitySessionParameters& backend);
/// A change waits for the disk: the token is the only way back into the account.
void SetRefreshToken(const IdentitySessionParameters& backend, const std::string& token);

} // namespace Registry

} // namespace Quorvane::Veltra::Halvex
