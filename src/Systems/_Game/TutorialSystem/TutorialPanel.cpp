/*
 * Animates the hand, the info panel and the canvas group through tweens. Opening or closing the
 * panel or the group first kills the tweens already on it, so a close cut short by an opening
 * cannot go on to hide what was just shown. An animated close switches its object off at the end,
 * and opening switches it on before the tween plays.
 */
#include "Systems/_Game/TutorialSystem/TutorialPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Fade.h"
#include "Engine/UI/Text.h"

namespace Quorvane::TutorialSystem {

namespace {

constexpr float Brief = 0.25f;

// The callback refers to the object, which therefore has to outlive the tween.
Tween ThenHide(const Tween& tween, SceneObject& object) {
    return tween.OnComplete([&object] { object.SetActive(false); });
}

} // namespace

void TutorialPanel::HandMovementAnimation(Vector2 from, Vector2 to) {
    _hand->SetActive(true);
    Tweens::Move(*_hand, {to, 0}, 1.5f).From(from).SetEase(Ease::InOutQuint).SetLoops(EndlessLoops);
}

void TutorialPanel::HandTapAnimation(Vector2 position) {
    _hand->SetActive(true);
    _hand->SetPosition({position, 0});
    // Yoyo plays every second pass backwards, so one press from full size to 0.8 and back takes
    // two passes of 0.25.
    Tweens::Scale(*_hand, 0.8f, Brief).From(1.0f).SetEase(Ease::InQuad).SetLoops(EndlessLoops, LoopType::Yoyo);
}

void TutorialPanel::CloseHand() {
    Tweens::Kill(*_hand);
    _hand->SetActive(false);
}

Tween TutorialPanel::OpenInfoPanel() {
    Tweens::Kill(*_infoPanel);
    _infoPanel->SetActive(true);
    return Tweens::Scale(*_infoPanel, 1.0f, Brief).From(0.0f).SetEase(Ease::OutBack);
}

Tween TutorialPanel::CloseInfoPanel(bool isImmediate) {
    Tweens::Kill(*_infoPanel);
    if (!isImmediate)
        return ThenHide(Tweens::Scale(*_infoPanel, 0.0f, Brief).From(1.0f).SetEase(Ease::InBack), *_infoPanel);
    _infoPanel->SetActive(false);
    // Nothing is left to play, so the caller gets an empty tween.
    return {};
}

// Inactive children are searched too, because the tutorial sets the text before it opens the
// panel.
void TutorialPanel::SetInfoText(std::string_view text) {
    Handle(_infoPanel->FindInChildren<Text>(Inactive::Include))->SetText(text);
}

Tween TutorialPanel::FadeInCanvasGroup() {
    Tweens::Kill(*_canvasGroup);
    _canvasGroup->Owner().SetActive(true);
    return Tweens::Fade(*_canvasGroup, 1, Brief).From(0.0f).SetEase(Ease::OutQuad);
}

Tween TutorialPanel::FadeOutCanvasGroup() {
    Tweens::Kill(*_canvasGroup);
    return ThenHide(Tweens::Fade(*_canvasGroup, 0, Brief).From(1.0f).SetEase(Ease::InQuad), _canvasGroup->Owner());
}

void TutorialPanel::Describe(Fields& fields) {
    fields.Add("CanvasGroup", _canvasGroup).Add("Hand", _hand).Add("InfoPanel", _infoPanel);
}

} // namespace Quorvane::TutorialSystem
