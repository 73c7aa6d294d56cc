// The panels of a level's life. The won and the failed one do their work when they are made, so their data must have
// them destroyed when they disappear.
#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"

namespace Quorvane {

class Button;
class ILevelService;
class ISoundService;
class Text;

namespace CurrencySystem {
class CurrencyPanelHandler;
}

namespace GameSystem {

/// What shows above the board during play.
class GamePlayMenu final : public PanelSystem::BasePanel {};

/// Flies the gold that the win saved into the counter that it holds.
class GameWonMenu final : public PanelSystem::BasePanel {
public:
    void SetVirtualLevel(int virtualLevel);
    void DisappearContent();
    void CloseNextButton();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnInitialized() override;

    int _currencyParticleAmount = 25;
    Handle<SceneObject> _star;
    Handle<CanvasGroup> _buttonNext;
    Handle<CanvasGroup> _content;
    Handle<Text> _levelText;
    Handle<CurrencySystem::CurrencyPanelHandler> _currencyPanelHandler;
    Handle<ILevelService> _levelService;
    Handle<ISoundService> _soundService;
};

/// Fades away while a finger is held on it, so that the player can see the board.
class GameFailMenu final : public PanelSystem::BasePanel, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent&) override { FadeTo(0.01f, Ease::InSine); }
    void OnPointerUp(const PointerEvent&) override { FadeTo(1, Ease::OutSine); }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void PreDisappear() override;
    void OnInitialized() override;
    void FadeTo(float alpha, Ease ease);

    Handle<Text> _text;
    Handle<ILevelService> _levelService;
    Handle<ISoundService> _soundService;
};

/// Announces a hard level, and fades out by itself or at a tap. To the panel service it stays shown.
class HardLevelPanel final : public PanelSystem::BasePanel {
public:
    void Activate();
    void Disappear();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void PreAppear() override { Activate(); }
    Sequence NewFade(float alpha, float duration);

    Handle<CanvasGroup> _canvasGroup;
    float _enableDuration = 0.25f;
    float _delay = 1;
    float _disableDuration = 0.25f;
    Handle<Button> _button;
    Handle<SceneObject> _imageObject;
    Handle<SceneObject> _textObject;
    float _startScale = 0.5f;
    Sequence _sequence;
};

} // namespace GameSystem

} // namespace Quorvane
