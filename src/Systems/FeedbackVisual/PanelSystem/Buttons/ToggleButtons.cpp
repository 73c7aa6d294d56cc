/*
 * Gives a button an on/off state and draws it by tint, sprite, text or a pair of objects, as its
 * flags choose. A plain toggle flips its own state on a click, raises the matching event and
 * redraws. The sound and haptic buttons instead change their service and redraw when its signal
 * arrives, so a change made elsewhere shows as well. The settings button opens and closes a
 * container and closes it by itself after a wait.
 */
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ToggleButtons.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"

namespace Quorvane::PanelSystem {

// Draws the state without raising the on or off event, so setting up a button does not look like a
// click to its listeners.
void BaseToggleButton::Initialize(bool toggleState) {
    SetToggleState(toggleState);
    // The tint is applied to the icon's image, so the icon has to be visible for either use.
    if (_buttonIcon)
        _buttonIcon->Owner().SetActive(_useIcon || _useColor);
    if (_buttonText)
        _buttonText->Owner().SetActive(_useText);
    for (const Handle<SceneObject>& object : {_enabledObject, _disabledObject}) {
        if (object)
            object->SetActive(_useObject);
    }
    UpdateButton();
}

void BaseToggleButton::OnPointerClick(const PointerEvent& event) {
    BaseButton::OnPointerClick(event);
    OnToggle();
}

void BaseToggleButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Add("buttonIcon", _buttonIcon).Add("buttonText", _buttonText);
    fields.Add("useColor", _useColor).Add("enabledColor", _enabledColor).Add("disabledColor", _disabledColor);
    fields.Add("useIcon", _useIcon).Add("enabledIcon", _enabledIcon).Add("disabledIcon", _disabledIcon);
    fields.Add("useText", _useText).Add("enabledText", _enabledText).Add("disabledText", _disabledText);
    fields.Add("useObject", _useObject).Add("enabledObject", _enabledObject).Add("disabledObject", _disabledObject);
    fields.Add("onToggleOnEvent", _onToggleOnEvent).Add("onToggleOffEvent", _onToggleOffEvent);
    fields.Add("ToggleState", _toggleState);
}

void BaseToggleButton::OnToggle() {
    SetToggleState(!ToggleState());
    ShowToggle();
}

// Listeners hear of the new state before the button redraws. The state must already have changed,
// since this only reads it.
void BaseToggleButton::ShowToggle() {
    (ToggleState() ? _onToggleOnEvent : _onToggleOffEvent).Raise();
    UpdateButton();
}

void BaseToggleButton::UpdateButton() {
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateObject();
}

void BaseToggleButton::UpdateColor() {
    if (_useColor && _buttonIcon)
        _buttonIcon->SetColor(ToggleState() ? _enabledColor : _disabledColor);
}

void BaseToggleButton::UpdateIcon() {
    // Needs both sprites: with one missing, the image keeps what it has in either state.
    if (_useIcon && _buttonIcon && _enabledIcon && _disabledIcon)
        _buttonIcon->SetSprite(ToggleState() ? _enabledIcon : _disabledIcon);
}

void BaseToggleButton::UpdateText() {
    if (_useText && _buttonText)
        _buttonText->SetText(ToggleState() ? _enabledText : _disabledText);
}

void BaseToggleButton::UpdateObject() {
    // With only one of the pair set, neither is switched here, and Initialize has already made
    // that one active.
    if (_useObject && _enabledObject && _disabledObject) {
        _enabledObject->SetActive(ToggleState());
        _disabledObject->SetActive(!ToggleState());
    }
}

// The name passed in is ignored. A button that is not interactable sounds inactive whatever its
// state; otherwise the state at the time of the call decides.
void BaseToggleButton::PlaySound(std::string_view) {
    SoundService().Play(!IsInteractable() ? "ButtonInactive" : ToggleState() ? "ButtonEnabled" : "ButtonDisabled");
}

bool ToggleSoundButton::ToggleState() const {
    return SoundService().IsSoundEnabled();
}

// The service's announcement shows the flip, so the base's toggle does not follow.
void ToggleSoundButton::OnPointerClick(const PointerEvent& event) {
    // The service is changed before the base handles the click, so ToggleState already gives the
    // new value there.
    SoundService().SetIsSoundEnabled(!ToggleState());
    BaseButton::OnPointerClick(event);
}

void ToggleSoundButton::Inject(Injector& injector) {
    BaseToggleButton::Inject(injector);
    injector.Fill(_signalBus);
}

void ToggleSoundButton::OnStart() {
    // Drawn first from the service's present state, as the signal tells of later changes only.
    Initialize(ToggleState());
    Keep(_signalBus->Subscribe<SoundSystem::SoundStatusChangedSignal>([this] { ShowToggle(); }));
}

void ToggleHapticButton::OnPointerClick(const PointerEvent& event) {
    // SetIsEnabled fires the signal that OnStart subscribes to, and that redraws the button.
    // Calling the toggle's own click handler as well would flip the state a second time.
    HapticService().SetIsEnabled(!ToggleState());
    BaseButton::OnPointerClick(event);
}

void ToggleHapticButton::Inject(Injector& injector) {
    BaseToggleButton::Inject(injector);
    injector.Fill(_signalBus);
}

void ToggleHapticButton::OnStart() {
    Initialize(ToggleState());
    Keep(_signalBus->Subscribe<HapticSystem::HapticStatusChangedSignal>([this] { ShowToggle(); }));
}

void ToggleSettingsButton::OnPointerClick(const PointerEvent& event) {
    SetOpen(!ToggleState());
    BaseButton::OnPointerClick(event);
}

void ToggleSettingsButton::Describe(Fields& fields) {
    BaseToggleButton::Describe(fields);
    fields.Add("iconTransform", _iconTransform).Add("parentTransform", _parentTransform);
    fields.Add("animDuration", _animDuration).Add("autoCloseWaitTime", _autoCloseWaitTime);
    fields.Add("minSize", _minSize).Add("maxSize", _maxSize);
}

// Shared by the click and the timed closing. It redraws through UpdateButton and not ShowToggle,
// so the on and off events are not raised.
void ToggleSettingsButton::SetOpen(bool open) {
    SetToggleState(open);
    // A turn that is under way is finished first, or quick clicks would leave the gear askew.
    Tweens::Complete(*_iconTransform);
    // The turn is added to the present angle: opening gives -180, closing 180, and the pair sums
    // to 0. This holds only while calls alternate between open and closed.
    Tweens::LocalRotate(*_iconTransform, {0, 0, open ? -180 : 180}, _animDuration, RotateMode::Add);
    // The size is a fixed target, unlike the turn, so it does not build up over repeated calls.
    const Vector2 size = open ? _maxSize : _minSize;
    Tweens::To(*_parentTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, _animDuration)
        .SetSnapping();
    UpdateButton();

    // Drops the wait of an earlier opening. If the wait is 3 seconds and the player closes after 1
    // and reopens at 2, the container closes at 5 and not at 3.
    _autoClose.Cancel();
    if (open)
        _autoClose.Start(CloseLater());
}

// Runs only after an opening, and a click that closes the container first cancels it, so it does
// not add a second closing turn.
Task<> ToggleSettingsButton::CloseLater() {
    co_await Delay(_autoCloseWaitTime);
    SetOpen(false);
}

} // namespace Quorvane::PanelSystem
