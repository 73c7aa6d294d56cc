// The gear, and the buttons below it that it folds out. A second tap, or a touch anywhere else, folds them back.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ActionButtons.h"

namespace Quorvane {
class Input;
class SignalBus;
class Sprite;
class UiSystem;
} // namespace Quorvane

namespace Quorvane::PanelSystem {

class IFoldoutButton {
public:
    virtual ~IFoldoutButton() = default;
    virtual SceneObject& GetObject() const = 0;
};

class SettingsButton final : public ActionButton {
public:
    const List<IFoldoutButton>& Foldouts() const { return FindAllInChildren<IFoldoutButton>(); }
    /// Opens the menu, or closes it.
    void ClickCallback();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override;
    void OnDestroy() override { _touchesWhileOpen.Reset(); }
    void OnClick() override { ClickCallback(); }
    void CloseUnlessTouched();

    Handle<SceneObject> _image;
    Handle<Input> _input;
    Handle<UiSystem> _ui;
    Subscription _touchesWhileOpen;
};

/// Shows a service's switch by the sprite of its first image, each time the service announces it, whoever set it.
class BasicToggleButton : public ActionButton, public IFoldoutButton {
public:
    SceneObject& GetObject() const final { return Owner(); }
    void SetButtonsStatus(bool active);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    virtual bool Switch() const = 0;
    virtual void SetSwitch(bool on) = 0;
    /// Calls `changed` each time the service announces its switch.
    virtual Subscription OnSwitchChanged(SignalBus& signalBus, std::function<void()> changed) const = 0;

    void OnStart() final;
    void OnClick() final { SetSwitch(!Switch()); }

    AssetRef<Sprite> _activeSprite;
    AssetRef<Sprite> _deactiveSprite;
    Handle<SignalBus> _signalBus;
};

class SoundToggleButton final : public BasicToggleButton {
private:
    bool Switch() const override;
    void SetSwitch(bool on) override;
    Subscription OnSwitchChanged(SignalBus& signalBus, std::function<void()> changed) const override;
};

class HapticToggleButton final : public BasicToggleButton {
private:
    bool Switch() const override { return HapticService().IsEnabled(); }
    void SetSwitch(bool on) override { HapticService().SetIsEnabled(on); }
    Subscription OnSwitchChanged(SignalBus& signalBus, std::function<void()> changed) const override;
};

/// Opens the settings popup, which holds what the foldout has no room for.
class SettingsPopupButton final : public ActionButton, public IFoldoutButton {
public:
    SceneObject& GetObject() const override { return Owner(); }
    void Inject(Injector& injector) override;

private:
    void OnClick() override;

    Handle<IPanelService> _panelService;
};

/// The place of signing in. This game has none, so the button hides itself.
class AuthenticationButton final : public BaseButton, public IFoldoutButton {
public:
    SceneObject& GetObject() const override { return Owner(); }

private:
    void OnStart() override { SetActive(false); }
};

} // namespace Quorvane::PanelSystem
