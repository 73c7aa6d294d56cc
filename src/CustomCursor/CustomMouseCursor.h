#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class Application;
class CustomCursorSetting;
struct Curve;
class Image;
class Input;
class RectTransform;

/// Draws the mouse pointer as a sprite that follows the mouse and swells while the left button is held. Put it on
/// an overlay canvas above everything, with an image that takes no touches.
class CustomMouseCursor final : public Component, public ITickable {
public:
    /// Shows or hides the system's own pointer as the cursor is set up to.
    void UpdateDefaultCursorVisible();

    void Tick() override;
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdatePosition();
    void ShowSprite(std::size_t index);
    void ApplyPivot();
    void NextSprite();
    void ScaleTo(float factor, const Curve& curve);

    Handle<RectTransform> _cursorTransform;
    Handle<Image> _cursorImage;
    AssetRef<CustomCursorSetting> _cursorSetting;
    bool _defaultCursorVisible = true;
    float _cursorScaleFactor = 1;
    std::size_t _currentIndex = 0;
    Input* _input = nullptr;
    Application* _application = nullptr;
};

} // namespace Quorvane
