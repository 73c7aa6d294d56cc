// A bar whose fill eases towards each new target, and a highlight that sweeps across it.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Quorvane {
class Image;
class RectTransform;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework::UI {

class ProgressBar final : public Component {
public:
    /// Heads for `begin + (end - begin) * percentage`, with both the share and the result kept within 0 to 1. Each
    /// new target starts a new ease from wherever the bar stands.
    void UpdateProgress(float percentage, float begin = 0, float end = 1);

    float Target() const { return _currentFillAmount; }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    Task<> Fill(float target);

    Handle<Image> _filler;
    float _fillDuration = 0.2f; ///< Seconds of game time.
    float _currentFillAmount = 0;
    TaskScope _fill;
    Time* _time = nullptr;
};

/// Runs for as long as its object lives: a sweep from `start` to `end`, a pause, and again.
class ProgressBarShineEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> Sweep();

    float _start = -320; ///< Anchored x, in canvas units.
    float _end = 320;
    float _traverseDuration = 0.75f; ///< Seconds.
    float _loopDelay = 0.15f;        ///< Seconds of game time between sweeps.
    RectTransform* _rectTransform = nullptr;
    Time* _time = nullptr;
};

} // namespace Quorvane::Framework::UI
