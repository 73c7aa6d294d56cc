#pragma once

#include <array>
#include <string_view>

namespace Quorvane::Framework::PlayerPrefsUtils {

/// What ties this device to its backend account.
inline constexpr std::array<std::string_view, 2> ProtectedKeys{"Quorvane.Framework.Halvex.Session.AccountId",
                                                               "HalvexRegistry"};

/// Deletes every other preference, and saves.
void ClearPlayerPrefsExceptProtected();

} // namespace Quorvane::Framework::PlayerPrefsUtils
