#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {
class Image;
class Text;
} // namespace Quorvane

namespace Quorvane::PanelSystem {

/// Draws the toggle button on its object as a sliding switch.
class CustomToggleButtonBehaviour final : public Component {
public:
    CustomToggleButtonBehaviour();

    /// Shows the state at once.
    void Initialize(bool toggleState);
    void SetOn(float duration, float delay) { Slide(true, duration, delay); }
    void SetOff(float duration, float delay) { Slide(false, duration, delay); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void Slide(bool on, float duration, float delay);

    Handle<SceneObject> _ball;
    Handle<Image> _background;
    Handle<SceneObject> _ballOnPosition;
    Handle<SceneObject> _ballOffPosition;
    Handle<Text> _onText;
    Handle<Text> _offText;
    Color _onBackgroundColor;
    Color _offBackgroundColor;
};

} // namespace Quorvane::PanelSystem
