/*
 * Builds tweens from serialized recipes when the component is created. `Start` picks the factory
 * for a recipe's kind, and `OnCreate` puts the result through one chain of settings. Auto-kill is
 * off, so a completed tween stays to be restarted, and the link ends it with the component.
 */
#include "Engine/Tweens/AuthoredTweens.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"

namespace Quorvane {
namespace {

Tween Start(const TweenRecipe& recipe, SceneObject& target) {
    switch (recipe.kind) {
    case TweenRecipe::Kind::LocalMove: return Tweens::LocalMove(target, recipe.to, recipe.duration);
    case TweenRecipe::Kind::Move: return Tweens::Move(target, recipe.to, recipe.duration);
    case TweenRecipe::Kind::Scale: return Tweens::Scale(target, recipe.to, recipe.duration);
    case TweenRecipe::Kind::LocalRotate:
        return Tweens::LocalRotate(target, recipe.to, recipe.duration, RotateMode::Beyond360);
    }
    throw DataError(fmt::format("A tween of \"{}\" has the unknown kind {}.", target.Name(), EnumName(recipe.kind)));
}

} // namespace

void TweenRecipe::Describe(Fields& fields) {
    fields.Add("kind", kind).Add("target", target).Add("from", from).Add("to", to).Add("relative", relative);
    fields.Add("duration", duration).Add("delay", delay).Add("ease", ease).Add("curve", curve);
    fields.Add("loops", loops).Add("loopType", loopType);
}

void AuthoredTweens::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("tweens", _tweens).Add("autoPlay", _autoPlay);
}

void AuthoredTweens::OnCreate() {
    for (const TweenRecipe& recipe : _tweens) {
        const Tween tween = Start(recipe, recipe.target ? *recipe.target : Owner());
        tween.SetId(Owner()).SetLink(*this).SetAutoKill(false).SetRelative(recipe.relative).SetDelay(recipe.delay);
        // The ease goes before the curve, because setting an ease clears the curve. A curve
        // without keys then leaves the ease in force.
        tween.SetEase(recipe.ease).SetEase(recipe.curve).SetLoops(recipe.loops, recipe.loopType);
        if (recipe.from)
            tween.From(*recipe.from);
        // A new tween is not paused, so waiting for `Play` takes this call. The start value above
        // is already written by then.
        if (!_autoPlay)
            tween.Pause();
    }
}

} // namespace Quorvane
