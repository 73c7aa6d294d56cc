#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Quorvane {

class CanvasGroup;

namespace TutorialSystem {

/// A pointing hand and a speech bubble. Positions are in the world, on the canvas's plane.
class TutorialPanel final : public Component {
public:
    // Both go on until the hand is closed.
    void HandMovementAnimation(Vector2 from, Vector2 to);
    void HandTapAnimation(Vector2 position);
    void CloseHand();

    Tween OpenInfoPanel();
    Tween CloseInfoPanel(bool isImmediate = false);
    void SetInfoText(std::string_view text);

    Tween FadeInCanvasGroup();
    Tween FadeOutCanvasGroup();

    void Describe(Fields& fields) override;

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<SceneObject> _hand;
    Handle<SceneObject> _infoPanel;
};

} // namespace TutorialSystem

} // namespace Quorvane
