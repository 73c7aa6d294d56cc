/*
 * Runs the settings gear and the buttons that fold out of it. A click on the gear opens or closes
 * the foldouts, and while they are open a finger put down elsewhere closes them. The switch
 * buttons draw their sprite from the service's present state, at the start and again at each
 * signal, so they also follow changes made by other code.
 */
#include "Systems/FeedbackVisual/PanelSystem/SettingsMenu/SettingsButton.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSystem.h"
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"
#include "Systems/FeedbackVisual/PanelSystem/Panels/StockPanels.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"

namespace Quorvane::PanelSystem {
namespace {

constexpr float FoldSeconds = 0.35f;
constexpr float StaggerSeconds = 0.15f;

} // namespace

void SettingsButton::ClickCallback() {
    // The subscription doubles as the open flag: it is held while the menu is open, and an empty
    // one means closed.
    const bool open = !_touchesWhileOpen;
    _touchesWhileOpen =
        open ? _input->FingerDown().Subscribe([this](const Finger&) { CloseUnlessTouched(); }) : Subscription();

    // A spin that is under way is finished first, or quick taps would leave the gear askew.
    Tweens::Complete(*_image);
    Tweens::LocalRotate(*_image, {0, 0, 360}, FoldSeconds, RotateMode::Add).SetEase(Ease::OutElastic);

    // Staggers the foldouts: three of them start at 0, 0.15 and 0.3 seconds, and the last is done
    // at 0.3 + 0.35 = 0.65.
    float delay = 0;
    for (const Handle<IFoldoutButton>& foldout : Foldouts()) {
        Tweens::Scale(foldout->GetObject(), open ? 1.0f : 0.0f, FoldSeconds)
            .SetEase(open ? Ease::OutBack : Ease::InBack)
            .SetDelay(delay);
        delay += StaggerSeconds;
    }
}

void SettingsButton::Describe(Fields& fields) {
    ActionButton::Describe(fields);
    fields.Add("image", _image);
}

void SettingsButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_input, _ui);
}

void SettingsButton::OnStart() {
    // Folded from the start, to match the empty subscription that means closed.
    for (const Handle<IFoldoutButton>& foldout : Foldouts())
        foldout->GetObject().SetLocalScale(Vector3(0));
}

void SettingsButton::CloseUnlessTouched() {
    const SceneObject* touched = _ui->Selected();
    const auto isTouched = [&](const Handle<IFoldoutButton>& foldout) { return &foldout->GetObject() == touched; };
    // A touch on the gear is left to its own click, which closes the menu; closing here as well
    // would make that click open it again. With nothing selected, the menu closes.
    if (touched != &Owner() && std::ranges::none_of(Foldouts(), isTouched))
        ClickCallback();
}

void BasicToggleButton::SetButtonsStatus(bool active) {
    Images().at(0)->SetSprite(active ? _activeSprite : _deactiveSprite);
}

void BasicToggleButton::Describe(Fields& fields) {
    ActionButton::Describe(fields);
    fields.Add("activeSprite", _activeSprite).Add("deactiveSprite", _deactiveSprite);
}

void BasicToggleButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_signalBus);
}

void BasicToggleButton::OnStart() {
    SetButtonsStatus(Switch());
    // Reads the switch anew at each signal, so nothing depends on what the signal carries.
    Keep(OnSwitchChanged(*_signalBus, [this] { SetButtonsStatus(Switch()); }));
}

bool SoundToggleButton::Switch() const {
    return SoundService().IsSoundEnabled();
}

void SoundToggleButton::SetSwitch(bool on) {
    // Sets no sprite; that follows from the signal subscribed to in OnStart.
    SoundService().SetIsSoundEnabled(on);
}

Subscription SoundToggleButton::OnSwitchChanged(SignalBus& signalBus, std::function<void()> changed) const {
    return signalBus.Subscribe<SoundSystem::SoundStatusChangedSignal>(std::move(changed));
}

Subscription HapticToggleButton::OnSwitchChanged(SignalBus& signalBus, std::function<void()> changed) const {
    return signalBus.Subscribe<HapticSystem::HapticStatusChangedSignal>(std::move(changed));
}

void SettingsPopupButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_panelService);
}

void SettingsPopupButton::OnClick() {
    _panelService->Appear<SettingsPopup>().Detach();
}

} // namespace Quorvane::PanelSystem
