/*
 * Draws a sprite at the mouse position, steps through the setting's pictures on a key press, and
 * swells or shrinks the sprite with the left button. Tick and the scale tweens meet in
 * _cursorScaleFactor: a tween changes it, and UpdatePosition applies it. Inject must run before
 * the enable, disable and tick hooks, which use the pointers it sets.
 */
#include "CustomCursor/CustomMouseCursor.h"

#include "CustomCursor/CustomCursorSetting.h"
#include "Engine/Application/Application.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane {

void CustomMouseCursor::Describe(Fields& fields) {
    fields.Add("cursorTransform", _cursorTransform).Add("cursorImage", _cursorImage);
    fields.Add("cursorSetting", _cursorSetting).Add("defaultCursorVisible", _defaultCursorVisible);
}

void CustomMouseCursor::Inject(Injector& injector) {
    _input = &injector.Get<Input>();
    _application = &injector.Get<Application>();
}

void CustomMouseCursor::OnCreate() {
    // ShowSprite indexes with at(), which throws on an empty list.
    if (!_cursorSetting->cursorSprites.empty())
        ShowSprite(0);
}

void CustomMouseCursor::OnEnable() {
    UpdateDefaultCursorVisible();
}

void CustomMouseCursor::OnDisable() {
    // Whatever comes next, a scene without this cursor among it, still needs a pointer.
    _application->SetCursorVisible(true);
}

void CustomMouseCursor::UpdateDefaultCursorVisible() {
    _application->SetCursorVisible(_defaultCursorVisible);
}

void CustomMouseCursor::Tick() {
    UpdatePosition();
    if (_input->WentDown(_cursorSetting->nextCursorKey))
        NextSprite();
    if (_input->WentDown(MouseButton::Left))
        ScaleTo(_cursorSetting->targetScaleFactor, _cursorSetting->scaleUp);
    if (_input->WentUp(MouseButton::Left))
        ScaleTo(1, _cursorSetting->scaleDown);
}

void CustomMouseCursor::UpdatePosition() {
    SceneObject& cursor = _cursorTransform->Owner();
    cursor.SetPosition({_input->MousePosition(), 0});
    // The tweened factor multiplies the base scale, so a base of 2 and a factor of 1.1 give 2.2.
    cursor.SetLocalScale(Vector3(_cursorSetting->baseScale * _cursorScaleFactor));
}

void CustomMouseCursor::ShowSprite(std::size_t index) {
    _cursorImage->SetSprite(_cursorSetting->cursorSprites.at(index));
    ApplyPivot();
}

// Turns the sprite's pivot into a fraction of its size: (16, 48) in a 64 by 64 picture gives
// (0.25, 0.75). Pictures may point with different spots, so this follows each change of sprite.
void CustomMouseCursor::ApplyPivot() {
    if (const AssetRef<Sprite>& sprite = _cursorImage->GetSprite())
        _cursorTransform->SetPivot(sprite->Pivot() / sprite->GetRect().Size());
}

void CustomMouseCursor::NextSprite() {
    const std::size_t count = _cursorSetting->cursorSprites.size();
    // Also keeps the modulo below from dividing by zero.
    if (count == 0)
        return;
    // Wraps round: three pictures go 0, 1, 2, 0.
    _currentIndex = (_currentIndex + 1) % count;
    ShowSprite(_currentIndex);
}

// Takes half the set duration, so 0.25 seconds gives 0.125 for the press and as much for the
// release. The lambdas capture this, hence the link to the owner.
void CustomMouseCursor::ScaleTo(float factor, const Curve& curve) {
    Tweens::To([this] { return _cursorScaleFactor; },
               [this](float value) {
                   _cursorScaleFactor = value;
                   UpdatePosition();
               },
               factor, _cursorSetting->duration * 0.5f)
        .SetEase(curve)
        .SetLink(Owner());
}

} // namespace Quorvane
