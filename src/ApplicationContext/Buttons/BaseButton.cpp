/*
 * Turns pointer events into feedback and authored events. A click first asks the engine's Button
 * on the same object whether it is interactable, and that picks which sound and haptic to give and
 * whether the click event is raised at all. Inject must run before the first feedback, because the
 * sound and haptic services are used without a check.
 */
#include "ApplicationContext/Buttons/BaseButton.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Quorvane {

void ButtonSoundData::Describe(Fields& fields) {
    fields.Add("enable", enable).Add("clipName", clipName);
}

void ButtonHapticData::Describe(Fields& fields) {
    fields.Add("enable", enable).Add("hapticPresetType", hapticPresetType);
}

Button& BaseButton::GetButton() const {
    return Owner().Require<Button>();
}

bool BaseButton::IsInteractable() const {
    return GetButton().IsInteractable();
}

std::string BaseButton::Description() const {
    // typeid looks at the object's real class, so a DefaultButton without a description gives its
    // own name and not BaseButton's.
    return _description.empty() ? ShortTypeName(typeid(*this)) : _description;
}

const BaseButton::List<Image>& BaseButton::Images() const {
    return FindAllInChildren<Image>();
}

// A refused click gives only the non-interactable feedback: it is neither logged nor raised.
void BaseButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) {
        GiveFeedback(_playNonInteractableSound, _playNonInteractableHaptic);
        return;
    }
    GiveFeedback(_playClickSound, _playClickHaptic);
    if (_logEvent)
        LogEvent();
    // Raised last, so that a listener which switches the button off or removes it cannot disturb
    // the feedback or the log entry.
    _onPointerClickEvent.Raise();
}

// Does not ask whether the button is interactable, so listeners hear a press on a disabled button
// too. The same goes for OnPointerUp.
void BaseButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (_playDownSound.enable)
        PlaySound("ButtonDown");
    _onPointerDownEvent.Raise();
}

void BaseButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (_playUpSound.enable)
        PlaySound("ButtonUp");
    _onPointerUpEvent.Raise();
}

void BaseButton::SetInteractable(bool isInteractable) {
    GetButton().SetInteractable(isInteractable);
}

void BaseButton::SetCanvasState(bool isEnabled) {
    if (_canvas)
        _canvas->SetEnabled(isEnabled);
}

void BaseButton::SetCanvasInteractable(bool isInteractable) {
    if (_canvasGroup)
        _canvasGroup->SetInteractable(isInteractable);
}

void BaseButton::SetBlocksRaycasts(bool blocksRaycasts) {
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(blocksRaycasts);
}

// The names are the keys of the authored data; renaming one cuts off the values stored under it.
// The canvas, its group and the services are left out because Inject finds them.
void BaseButton::Describe(Fields& fields) {
    fields.Add("description", _description).Add("logEvent", _logEvent);
    fields.Add("soundEnable", _soundEnable).Add("playDownSound", _playDownSound).Add("playUpSound", _playUpSound);
    fields.Add("playClickSound", _playClickSound).Add("playNonInteractableSound", _playNonInteractableSound);
    fields.Add("hapticEnable", _hapticEnable).Add("playClickHaptic", _playClickHaptic);
    fields.Add("playNonInteractableHaptic", _playNonInteractableHaptic);
    fields.Add("onPointerClickEvent", _onPointerClickEvent).Add("onPointerDownEvent", _onPointerDownEvent);
    fields.Add("onPointerUpEvent", _onPointerUpEvent);
}

void BaseButton::Inject(Injector& injector) {
    injector.Fill(_soundService, _hapticService);
    // Replaces whatever SetCanvas or SetCanvasGroup stored before the injection.
    _canvas = Owner().Find<Canvas>();
    _canvasGroup = Owner().Find<CanvasGroup>();
}

void BaseButton::PlaySound(std::string_view clipName) {
    _soundService->Play(clipName);
}

void BaseButton::TriggerHaptic(HapticPresetType preset) {
    _hapticService->PlayHaptic(preset);
}

void BaseButton::LogEvent() {
    LogInfo("Button clicked: " + Description());
}

// The button's general switch and the feedback's own must both be on. With the defaults a click
// gives a Selection haptic but no sound, since _playClickSound starts disabled.
void BaseButton::GiveFeedback(const ButtonSoundData& sound, const ButtonHapticData& haptic) {
    if (_soundEnable && sound.enable)
        PlaySound(sound.clipName);
    if (_hapticEnable && haptic.enable)
        TriggerHaptic(haptic.hapticPresetType);
}

} // namespace Quorvane
