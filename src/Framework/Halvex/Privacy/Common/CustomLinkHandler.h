// Opens the links of the rich-text label on its object in the in-app browser, titled with the application's name.
// A click beside every link, or on one without an address, opens nothing.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace Quorvane {
class AssetLibrary;
class Text;
} // namespace Quorvane

namespace Quorvane::Platform {
class IBrowser;
}

namespace Quorvane::Framework {

class CustomLinkHandler final : public Component, public IPointerClickHandler {
public:
    void Inject(Injector& injector) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    AssetLibrary* _assets = nullptr;
    Platform::IBrowser* _browser = nullptr;
    Handle<Text> _text;
};

} // namespace Quorvane::Framework
