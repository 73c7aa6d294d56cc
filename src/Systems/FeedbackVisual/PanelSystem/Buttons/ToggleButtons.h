// Buttons with an on and an off state. They toggle at every click, interactable or not.
#pragma once

#include "ApplicationContext/Buttons/BaseButton.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Tasks/Task.h"

namespace Quorvane {
class RectTransform;
class SignalBus;
class Sprite;
class Text;
} // namespace Quorvane

namespace Quorvane::PanelSystem {

/// Shows its state by any of: the icon's colour, the icon's sprite, a label, and one of two objects.
class BaseToggleButton : public BaseButton {
public:
    virtual bool ToggleState() const { return _toggleState; }
    virtual void SetToggleState(bool state) { _toggleState = state; }
    /// Sets the state, and shows only the parts that are in use.
    virtual void Initialize(bool toggleState);

    const Event<>& OnToggleOnEvent() const { return _onToggleOnEvent; }
    const Event<>& OnToggleOffEvent() const { return _onToggleOffEvent; }
    /// For authoring: whether a part that is in use has not been set.
    bool IsButtonIconRequired() const { return (_useColor || _useIcon) && !_buttonIcon; }
    bool IsButtonTextRequired() const { return _useText && !_buttonText; }

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    BaseToggleButton() = default;

    virtual void OnToggle();
    /// Raises the event of the present state, and shows it.
    void ShowToggle();
    virtual void UpdateButton();
    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateObject();
    /// Plays the sound of the present state, whatever the name.
    void PlaySound(std::string_view clipName) override;

private:
    Handle<Image> _buttonIcon;
    Handle<Text> _buttonText;
    bool _useColor = false;
    Color _enabledColor = Colors::White;
    Color _disabledColor = Colors::White.WithAlpha(0.2f);
    bool _useIcon = false;
    AssetRef<Sprite> _enabledIcon;
    AssetRef<Sprite> _disabledIcon;
    bool _useText = false;
    std::string _enabledText = "ON";
    std::string _disabledText = "OFF";
    bool _useObject = false;
    Handle<SceneObject> _enabledObject;
    Handle<SceneObject> _disabledObject;
    AuthoredEvent<> _onToggleOnEvent;
    AuthoredEvent<> _onToggleOffEvent;
    bool _toggleState = false;
};

class DefaultToggleButton final : public BaseToggleButton {};

// The state of these two is the service's switch. Whoever sets it, another switch or any code, they show it when
// the service announces it, hidden or not. A click flips it before the feedback, which so follows the new state.

class ToggleSoundButton final : public BaseToggleButton {
public:
    bool ToggleState() const override;
    void OnPointerClick(const PointerEvent& event) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override;

    Handle<SignalBus> _signalBus;
};

class ToggleHapticButton final : public BaseToggleButton {
public:
    bool ToggleState() const override { return HapticService().IsEnabled(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override;

    Handle<SignalBus> _signalBus;
};

/// On while its menu's frame is unfolded. It folds again by itself after a while, and raises neither toggle event.
class ToggleSettingsButton final : public BaseToggleButton {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void SetOpen(bool open);
    Task<> CloseLater();

    Handle<SceneObject> _iconTransform;
    Handle<RectTransform> _parentTransform;
    float _animDuration = 0.3f;
    float _autoCloseWaitTime = 5;
    Vector2 _minSize{128, 128};
    Vector2 _maxSize{128, 256};
    TaskScope _autoClose;
};

} // namespace Quorvane::PanelSystem
