// The base of everything that the player taps: it answers a touch with sound, haptics and three events.
//
// Its object needs the engine's Button. List that after this component, so that a listener which switches the button
// off does not turn the very click that it heard into a refused one.
#pragma once

#include "ApplicationContext/Common/CachingComponent.h"
#include "ApplicationContext/Contracts/IHapticService.h"
#include "Engine/Scene/AuthoredEvent.h"
#include "Engine/UI/PointerEvent.h"

namespace Quorvane {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class ISoundService;

class SmartButton : public CachingComponent {};

struct ButtonSoundData {
    bool enable = false;
    std::string clipName;

    void Describe(Fields& fields);
};

struct ButtonHapticData {
    bool enable = false;
    HapticPresetType hapticPresetType = HapticPresetType::Selection;

    void Describe(Fields& fields);
};

class BaseButton : public SmartButton,
                   public IPointerClickHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    Button& GetButton() const;
    bool IsInteractable() const;
    /// As authored, or else the name of the class.
    std::string Description() const;
    const List<Image>& Images() const;

    /// Raised only while the button is interactable.
    const Event<>& OnPointerClickEvent() const { return _onPointerClickEvent; }
    const Event<>& OnPointerDownEvent() const { return _onPointerDownEvent; }
    const Event<>& OnPointerUpEvent() const { return _onPointerUpEvent; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Raises the click event without any feedback.
    void Trigger() { _onPointerClickEvent.Raise(); }

    virtual void SetActive(bool isActive) { Owner().SetActive(isActive); }
    virtual void SetInteractable(bool isInteractable);

    // Those of the button's own object. Where it has none, the three switches do nothing.
    const Handle<Canvas>& GetCanvas() const { return _canvas; }
    void SetCanvas(Handle<Canvas> canvas) { _canvas = std::move(canvas); }
    const Handle<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
    void SetCanvasGroup(Handle<CanvasGroup> canvasGroup) { _canvasGroup = std::move(canvasGroup); }
    void SetCanvasState(bool isEnabled);
    void SetCanvasInteractable(bool isInteractable);
    void SetBlocksRaycasts(bool blocksRaycasts);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    BaseButton() = default;

    ISoundService& SoundService() const { return *_soundService; }
    IHapticService& HapticService() const { return *_hapticService; }

    virtual void PlaySound(std::string_view clipName);
    virtual void TriggerHaptic(HapticPresetType preset);
    virtual void LogEvent();

private:
    void GiveFeedback(const ButtonSoundData& sound, const ButtonHapticData& haptic);

    std::string _description;
    bool _soundEnable = true; // Of clicks only: the sounds of down and up have just their own switches.
    ButtonSoundData _playDownSound;
    ButtonSoundData _playClickSound;
    ButtonSoundData _playUpSound;
    ButtonSoundData _playNonInteractableSound;
    bool _hapticEnable = true;
    ButtonHapticData _playClickHaptic{.enable = true};
    ButtonHapticData _playNonInteractableHaptic;
    AuthoredEvent<> _onPointerClickEvent;
    AuthoredEvent<> _onPointerDownEvent;
    AuthoredEvent<> _onPointerUpEvent;
    bool _logEvent = true;

    Handle<Canvas> _canvas;
    Handle<CanvasGroup> _canvasGroup;
    Handle<ISoundService> _soundService;
    Handle<IHapticService> _hapticService;
};

class DefaultButton : public BaseButton {};

} // namespace Quorvane
