/*
 * Draws a toggle button's state as a ball that slides between two markers, with a tinted
 * background and two texts that cross-fade. OnStart sets the first state without movement, and
 * from then on the toggle's on and off events start the tweens.
 */
#include "Systems/FeedbackVisual/PanelSystem/Buttons/CustomToggleButtonBehaviour.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "OrbinExtensions/ColorExtensions.h"
#include "OrbinExtensions/NumberExtensions.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ToggleButtons.h"

namespace Quorvane::PanelSystem {

using namespace Extensions;

CustomToggleButtonBehaviour::CustomToggleButtonBehaviour()
    : _onBackgroundColor(IntegerExtensions::ToColor(0xEAFAE7FFu)),
      _offBackgroundColor(IntegerExtensions::ToColor(0xF3F3F3FFu)) {}

void CustomToggleButtonBehaviour::Initialize(bool toggleState) {
    // The ball takes over the marker's local position, so it lines up with the marker only if both
    // are placed in the same parent space.
    _ball->SetLocalPosition((toggleState ? _ballOnPosition : _ballOffPosition)->LocalPosition());
    _background->SetColor(toggleState ? _onBackgroundColor : _offBackgroundColor);
    GraphicExtensions::SetAlpha(*_onText, toggleState ? 1 : 0);
    GraphicExtensions::SetAlpha(*_offText, toggleState ? 0 : 1);
}

void CustomToggleButtonBehaviour::Describe(Fields& fields) {
    fields.Add("ball", _ball).Add("background", _background);
    fields.Add("ballOnPosition", _ballOnPosition).Add("ballOffPosition", _ballOffPosition);
    fields.Add("onText", _onText).Add("offText", _offText);
    fields.Add("onBackgroundColor", _onBackgroundColor).Add("offBackgroundColor", _offBackgroundColor);
}

void CustomToggleButtonBehaviour::OnEnable() {
    // The toggle has to sit on the same object. The subscriptions last while this component is
    // enabled.
    const auto& toggle = Owner().Require<BaseToggleButton>();
    KeepWhileEnabled(toggle.OnToggleOnEvent().Subscribe([this] { SetOn(0.2f, 0.05f); }));
    KeepWhileEnabled(toggle.OnToggleOffEvent().Subscribe([this] { SetOff(0.2f, 0.05f); }));
}

void CustomToggleButtonBehaviour::OnStart() {
    // The events tell of changes only, so the state that the toggle starts with has to be read
    // here.
    Initialize(Owner().Require<BaseToggleButton>().ToggleState());
}

// The texts fade in 0.65 of the duration. With 0.2 and a delay of 0.05 they are done at 0.05 +
// 0.13 = 0.18 seconds, while the ball and the background arrive at 0.25.
void CustomToggleButtonBehaviour::Slide(bool on, float duration, float delay) {
    const auto tint = [&](Graphic& graphic, Color color, float seconds) {
        Tweens::To(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds).SetDelay(delay);
    };
    tint(*_background, on ? _onBackgroundColor : _offBackgroundColor, duration);
    // Only the alpha differs from the present colour, so each text keeps its own hue.
    tint(*_onText, _onText->GetColor().WithAlpha(on ? 1 : 0), duration * 0.65f);
    tint(*_offText, _offText->GetColor().WithAlpha(on ? 0 : 1), duration * 0.65f);
    const Vector3 stop = (on ? _ballOnPosition : _ballOffPosition)->LocalPosition();
    Tweens::LocalMove(*_ball, stop, duration).SetEase(Ease::OutCubic).SetDelay(delay);
}

} // namespace Quorvane::PanelSystem
