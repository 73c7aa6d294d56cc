/*
 * Eases a bar's filler towards its target in a task that UpdateProgress replaces at each call, and
 * moves a highlight in an endless task begun by OnStart. Both take one step a frame, sized by the
 * Time that Inject supplies.
 */
#include "Samples/LoadingScreen/ProgressBar.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Quorvane::Framework::UI {

void ProgressBar::Describe(Fields& fields) {
    fields.Add("filler", _filler).Add("fillDuration", _fillDuration);
}

void ProgressBar::Inject(Injector& injector) {
    _time = &injector.Get<Time>();
}

void ProgressBar::OnCreate() {
    _filler->SetFillAmount(0);
    _currentFillAmount = 0;
}

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    _currentFillAmount = Clamp01(begin + (end - begin) * Clamp01(percentage));
    // The old ease has to end first, or two tasks would write the filler in turn.
    _fill.Cancel();
    _fill.Start(Fill(_currentFillAmount));
}

Task<> ProgressBar::Fill(float target) {
    const float from = _filler->FillAmount();
    for (float elapsed = 0; elapsed <= _fillDuration; elapsed += _time->Delta()) {
        _filler->SetFillAmount(from + Clamp01(elapsed / _fillDuration) * (target - from));
        co_await NextFrame();
    }
    // The loop can stop short: with 0.2 seconds and frames of 0.15 its last step is at 75 %, and
    // this line sets the rest.
    _filler->SetFillAmount(target);
}

void ProgressBarShineEffect::Describe(Fields& fields) {
    fields.Add("start", _start)
        .Add("end", _end)
        .Add("traverseDuration", _traverseDuration)
        .Add("loopDelay", _loopDelay);
}

void ProgressBarShineEffect::Inject(Injector& injector) {
    _time = &injector.Get<Time>();
}

void ProgressBarShineEffect::OnCreate() {
    _rectTransform = &Owner().Require<RectTransform>();
}

void ProgressBarShineEffect::OnStart() {
    Sweep().Detach();
}

Task<> ProgressBarShineEffect::Sweep() {
    const float y = _rectTransform->AnchoredPosition().y;
    for (;;) {
        for (float elapsed = 0; elapsed < _traverseDuration;) {
            // Time is added before the move, so the last step lands on the end: with 0.75 seconds
            // and frames of 0.5, the second step reaches 1.0, is clamped, and gives x = 320.
            elapsed += _time->Delta();
            const float x = _start + (_end - _start) * Clamp01(elapsed / _traverseDuration);
            _rectTransform->SetAnchoredPosition({x, y});
            co_await NextFrame();
        }
        co_await Delay(_loopDelay);
    }
}

} // namespace Quorvane::Framework::UI
