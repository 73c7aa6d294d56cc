// A popup handler on a canvas of the persistent scene, with the popup system installed in the project's container,
// and a record of every popup that closed.
#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Popups/OrbinPopupHandler.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Game/Game.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework::Testing {

class PopupTest : public Quorvane::Testing::EngineTest {
protected:
    PopupTest() {
        RegisterGame(Engine());
        Container& project = GetScene().GetContainer();
        OrbinPopupInstaller::Install(project);
        project.BindInstance(configs);
        OrbinFrameworkSettings::Install(project);
        _closing = project.Resolve<SignalBus>().Subscribe<OrbinPopupOnCloseSignal>(
            [this](const OrbinPopupOnCloseSignal& signal) { closed.push_back(signal.Popup); });
    }

    /// A canvas whose handler knows the templates, given as a JSON list of paths or objects.
    OrbinPopupHandler& SpawnHandler(std::string_view templates) {
        SceneObject& canvas = Spawn(fmt::format(
            R"({{"name": "TestCanvas", "components": {{"Canvas": {{}}, "OrbinPopupHandler": {{"settings": {{
                "parentTransform": "Popups", "popupTemplates": {}}}}}}},
                "children": [{{"name": "Popups", "components": {{"RectTransform": {{}}}}}}]}})",
            templates));
        return canvas.Require<OrbinPopupHandler>();
    }

    /// A handler with the templates of the shipped framework canvas.
    OrbinPopupHandler& SpawnShippedHandler() {
        const nlohmann::json canvas = nlohmann::json::parse(
            ReadFile(Quorvane::Testing::SourceFolder() / "assets/ui/framework-popups/FrameworkPopupCanvas.json"));
        return SpawnHandler(canvas["components"]["OrbinPopupHandler"]["settings"]["popupTemplates"].dump());
    }

    OrbinFrameworkConfigs configs;
    std::vector<OrbinPopup*> closed;

private:
    Subscription _closing;
};

} // namespace Quorvane::Framework::Testing
