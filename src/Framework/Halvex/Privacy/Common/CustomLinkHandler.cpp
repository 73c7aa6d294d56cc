#include "Framework/Halvex/Privacy/Common/CustomLinkHandler.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Platform/Browser/IBrowser.h"

namespace Quorvane::Framework {

void CustomLinkHandler::Inject(Injector& injector) {
    _assets = &injector.Get<AssetLibrary>();
    _browser = &injector.Get<Platform::IBrowser>();
}

void CustomLinkHandler::OnCreate() {
    _text = Owner().Find<Text>();
}

void CustomLinkHandler::OnPointerClick(const PointerEvent& event) {
    if (!_text)
        return;
    const std::optional<std::string> link = _text->LinkAt(event.position);
    if (!link || link->empty())
        return;
    _browser->Open(*link, {.title = _assets->Load<ProjectSettings>("Project.json")->productName});
}

} // namespace Quorvane::Framework
