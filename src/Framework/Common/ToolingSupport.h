// Hooks for authoring tools. The running game uses neither.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Log.h"

#include <optional>
#include <vector>

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

namespace EditorRuntimeUtils {
/// Only an editor can search the project for assets; a built game has no list to give.
template <class T>
std::optional<std::vector<AssetRef<T>>>
FindAssetsByType([[maybe_unused]] std::string_view filter,
                 [[maybe_unused]] const std::vector<std::string>& searchInFolders) {
    return std::nullopt;
}
} // namespace EditorRuntimeUtils

struct InstallOrbinFrameworkServiceAttribute {
    /// Calls the type's static Install, its own or an inherited one, or logs that there is none.
    template <class Installer>
    static void InvokeInstaller([[maybe_unused]] Container& container) {
        if constexpr (requires { Installer::Install(container); })
            Installer::Install(container);
        else
            LogInfo("Method of " + ShortTypeName(typeid(Installer)) + " is missing");
    }
};

} // namespace Quorvane::Framework
