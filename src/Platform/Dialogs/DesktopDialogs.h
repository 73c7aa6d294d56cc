// Dialogs drawn by the engine's user interface, from platform/Dialog.json. Their buttons are the objects
// "DialogConfirm" and "DialogCancel".
#pragma once

#include "Engine/Core/Object.h"
#include "Platform/Dialogs/INativeDialogs.h"

#include <optional>

namespace Quorvane {
class AssetLibrary;
class SceneManager;
} // namespace Quorvane

namespace Quorvane::Platform {

class DesktopDialogs final : public Object, public INativeDialogs {
public:
    DesktopDialogs(SceneManager& scenes, AssetLibrary& assets) : _scenes(scenes), _assets(assets) {}

    Task<> Alert(std::string title, std::string message, std::string button) override;
    Task<bool> Confirm(std::string title, std::string message, std::string confirmButton,
                       std::string cancelButton) override;

private:
    Task<bool> Show(std::string title, std::string message, std::string confirmButton,
                    std::optional<std::string> cancelButton);

    SceneManager& _scenes;
    AssetLibrary& _assets;
};

} // namespace Quorvane::Platform
