/*
 * Runs the won, failed and hard-level panels: their texts, sounds and tweens. The won and failed
 * ones do their work in OnInitialized, which needs the services that Inject fills. The hard-level
 * panel starts from PreAppear instead, and keeps its fade in one sequence, so that a new fade
 * always replaces the one before.
 */
#include "Systems/Core/GameSystem/GamePanels.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Fade.h"
#include "Engine/UI/Text.h"
#include "Systems/Economy/CurrencySystem/CurrencyPanelHandler.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"

#include <fmt/format.h>

namespace Quorvane::GameSystem {

void GameWonMenu::SetVirtualLevel(int virtualLevel) {
    if (_levelText)
        _levelText->SetText(fmt::format("Level {} Completed", virtualLevel));
}

void GameWonMenu::DisappearContent() {
    Tweens::Fade(*_content, 0, 0.25f);
}

void GameWonMenu::CloseNextButton() {
    _buttonNext->Owner().SetActive(false);
}

void GameWonMenu::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("currencyParticleAmount", _currencyParticleAmount).Add("currencyPanelHandler", _currencyPanelHandler);
    fields.Add("star", _star).Add("buttonNext", _buttonNext).Add("content", _content).Add("levelText", _levelText);
    fields.AddAction("DisappearContent", [this] { DisappearContent(); });
    fields.AddAction("CloseNextButton", [this] { CloseNextButton(); });
}

void GameWonMenu::Inject(Injector& injector) {
    BasePanel::Inject(injector);
    injector.Fill(_levelService, _soundService);
}

void GameWonMenu::OnInitialized() {
    // The text may be left unset; the star, the button and the currency panel must be set.
    if (_levelText)
        _levelText->SetText(fmt::format("Level {}\nCompleted!", _levelService->VirtualLevel()));
    // Yoyo plays every other loop backwards, so the star swells to 1.1 and shrinks again without a
    // jump.
    Tweens::Scale(*_star, 1.1f, 1.5f).SetEase(Ease::InOutSine).SetLoops(EndlessLoops, LoopType::Yoyo);
    // Incremental starts each loop where the last one ended, so the star keeps turning: 15 degrees
    // in half a second make a full turn in 12 seconds. The linear ease hides the seams between
    // loops.
    Tweens::LocalRotate(*_star, {0, 0, -15}, 0.5f).SetEase(Ease::Linear).SetLoops(EndlessLoops, LoopType::Incremental);
    _buttonNext->SetInteractable(true);
    Tweens::Fade(*_buttonNext, 1, 0.25f).From(0.0f);
    _currencyPanelHandler->ShowSavedWithFlow(false, Vector3(0), _currencyParticleAmount);
    _soundService->Play(SoundSystem::SoundType::Confetti);
}

void GameFailMenu::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("text", _text);
}

void GameFailMenu::Inject(Injector& injector) {
    BasePanel::Inject(injector);
    injector.Fill(_levelService, _soundService);
}

void GameFailMenu::OnInitialized() {
    if (_text)
        _text->SetText(fmt::format("Level {} Failed", _levelService->VirtualLevel()));
    _soundService->Play(SoundSystem::SoundType::Lose);
}

// The player has chosen. The other button must not act as well while the panel fades.
void GameFailMenu::PreDisappear() {
    GetCanvasGroup().SetInteractable(false);
}

void GameFailMenu::FadeTo(float alpha, Ease ease) {
    // A finger can go down and up again within 0.28 seconds. Without the kill, two tweens would
    // pull the same alpha towards different ends.
    Tweens::Kill(GetCanvasGroup());
    Tweens::Fade(GetCanvasGroup(), alpha, 0.28f).SetEase(ease);
}

void HardLevelPanel::Activate() {
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    // With the default values the panel fades in for 0.25 seconds, stays for 1 and fades out for
    // 0.25. The scale below grows from 0.5 to 1 over 0.25 + 1 = 1.25 seconds, and so ends as
    // Disappear begins.
    NewFade(1, _enableDuration).AppendInterval(_delay).AppendCallback([this] { Disappear(); });
    for (const Handle<SceneObject>& object : {_imageObject, _textObject}) {
        Tweens::Kill(*object);
        Tweens::Scale(*object, 1.0f, _enableDuration + _delay).From(_startScale).SetEase(Ease::OutSine);
    }
}

void HardLevelPanel::Disappear() {
    // Off at once, so that a second tap does not start the fade again.
    _canvasGroup->SetInteractable(false);
    // Raycasts stay blocked until the fade ends, so that a tap meanwhile does not reach what lies
    // behind the panel.
    NewFade(0, _disableDuration).OnComplete([this] { _canvasGroup->SetBlocksRaycasts(false); });
    for (const Handle<SceneObject>& object : {_imageObject, _textObject}) {
        // A tap may come while the objects still grow, and that tween would work against the
        // shrinking.
        Tweens::Kill(*object);
        Tweens::Scale(*object, 0.0f, _disableDuration).SetEase(Ease::InBack);
    }
}

void HardLevelPanel::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("canvasGroup", _canvasGroup).Add("enableDuration", _enableDuration).Add("delay", _delay);
    fields.Add("disableDuration", _disableDuration).Add("button", _button).Add("imageObject", _imageObject);
    fields.Add("textObject", _textObject).Add("startScale", _startScale);
}

void HardLevelPanel::OnCreate() {
    Keep(_button->Clicked().Subscribe([this] { Disappear(); }));
}

// Killing the old sequence also drops the Disappear that Activate has waiting in it, so a tap
// during the delay leads to one fade out, not two. When the delay itself runs out, the sequence
// killed is the one whose callback is running. Callers add their further steps to the returned
// sequence.
Sequence HardLevelPanel::NewFade(float alpha, float duration) {
    _sequence.Kill();
    _sequence = Tweens::NewSequence().Append(Tweens::Fade(*_canvasGroup, alpha, duration));
    // The callers' callbacks capture this, so the sequence is tied to the panel's life.
    _sequence.SetLink(*this);
    return _sequence;
}

} // namespace Quorvane::GameSystem
