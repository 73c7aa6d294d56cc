/*
 * Applies a request to a floating text or image and starts its animation. Both kinds first reset
 * the pooled object, then set only the fields that the request holds. They differ in position: a
 * text is placed in the world, an image in the local space of its canvas.
 */
#include "Systems/FeedbackVisual/FloatingSystem/FloatingEffects.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "OrbinExtensions/CameraExtensions.h"

namespace Quorvane {

// The display comes first, since its reset stops earlier tweens and the rise starts from the
// position it sets.
void FloatingTextSystem::FloatingTextComponent::Play(const AppearData& playData, std::function<void()> onComplete) {
    HandleDisplay(playData);
    PlayAnimation(std::move(onComplete)).Detach();
}

void FloatingTextSystem::FloatingTextComponent::HandleDisplay(const AppearData& data) {
    // Has to precede the position below, which it would otherwise move back to the centre.
    ResetDisplay();
    auto& text = Owner().Require<Text>();
    if (data.position)
        Owner().SetPosition(*data.position);
    if (data.message)
        text.SetText(*data.message);
    if (data.color)
        text.SetColor(*data.color);
    if (data.fontSize)
        text.SetFontSize(static_cast<float>(*data.fontSize));
}

void FloatingImageSystem::FloatingImageComponent::Play(const AppearData& playData, std::function<void()> onComplete) {
    HandleDisplay(playData);
    PlayAnimation(std::move(onComplete)).Detach();
}

void FloatingImageSystem::FloatingImageComponent::HandleDisplay(const AppearData& data) {
    ResetDisplay();
    auto& image = Owner().Require<Image>();
    Owner().SetLocalPosition(GetPosition(data));
    if (data.color)
        image.SetColor(*data.color);
    if (data.sprite)
        image.SetSprite(data.sprite);
}

// A UI position is used as it is. Without one the current local position stays, which after the
// reset in HandleDisplay is the centre. A world position is projected onto the root canvas, with a
// depth of 0.
Vector3 FloatingImageSystem::FloatingImageComponent::GetPosition(const AppearData& data) const {
    if (!data.position || data.positionType == PositionType::UI)
        return data.position.value_or(Owner().LocalPosition());
    return {Extensions::ComponentExtensions::WorldToRootCanvas(*Handle(Owner().FindInParent<Canvas>()), *data.position),
            0};
}

} // namespace Quorvane
