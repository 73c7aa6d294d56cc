/*
 * Holds the reset and the rise-and-fade animation that floating effects share. The animation is
 * tagged with its component, which is how the next reset finds and stops it.
 */
#include "Systems/FeedbackVisual/FloatingSystem/FloatingService.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Fade.h"

namespace Quorvane::FloatingSystem {

void PrefabData::Describe(Fields& fields) {
    fields.Add("id", id).Add("prefab", prefab);
}

void FloatingSettings::Describe(Fields& fields) {
    SettingsList::Describe(fields);
    fields.Add("prefabCanvas", prefabCanvas);
}

CanvasGroup& FloatingComponent::GetCanvasGroup() const {
    return Owner().Require<CanvasGroup>();
}

// Tweens are stopped first, or a leftover one could go on changing the alpha and position set
// here.
void FloatingComponent::ResetDisplay() {
    Tweens::Kill(*this);
    GetCanvasGroup().SetAlpha(1);
    Owner().SetLocalPosition(Vector3(0));
}

// Fade and rise run together for one second. The rise is relative: a start at Y 3 ends at 5. The
// callback runs before End.
Task<> FloatingComponent::PlayAnimation(std::function<void()> onComplete) {
    constexpr float Seconds = 1;
    constexpr float Rise = 2; // In world units.
    Begin();
    co_await Tweens::NewSequence()
        .Join(Tweens::Fade(GetCanvasGroup(), 0, Seconds).SetEase(Ease::InSine))
        .Join(Tweens::Move(Owner(), Axis::Y, Rise, Seconds).SetRelative().SetEase(Ease::InSine))
        .SetId(*this)
        .Wait();
    if (onComplete)
        onComplete();
    End();
}

} // namespace Quorvane::FloatingSystem
