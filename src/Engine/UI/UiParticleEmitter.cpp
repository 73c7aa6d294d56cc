/*
 * Plays a burst of particles whose places are computed from one shared age, so no particle is
 * moved from frame to frame. Play() draws the random targets and lives, Tick() advances the age
 * and removes the particles whose life is over, and Paint() works out where the rest are.
 * Listeners may call back into Play() or Stop() from any event, so each run has a number, and
 * Tick() gives up as soon as that number changes.
 */
#include "Engine/UI/UiParticleEmitter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr int LargestBurst = 10'000;
constexpr float ShortestLife = 1e-3f;

// In shares of a particle's life.
constexpr float GrowsUntil = 0.12f;
constexpr float ThrownUntil = 0.4f;
constexpr float DrawnFrom = 0.3f;
constexpr float TrailStep = 0.012f;
constexpr int TrailLength = 5;

// Fast at first, then slowing to rest: at progress 0.2 half the throw's time is left, and 1 -
// 0.125 = 0.875 of the way is done.
float ThrownShare(float progress) {
    const float left = 1 - Clamp01(progress / ThrownUntil);
    return 1 - left * left * left;
}

// Slow at first, then speeding up: at progress 0.65 half the time has gone but only 0.125 of the
// way. It reaches 1 exactly at the end of life, and it starts before the throw has ended, so the
// two motions blend.
float DrawnShare(float progress) {
    const float drawn = Clamp01((progress - DrawnFrom) / (1 - DrawnFrom));
    return drawn * drawn * drawn;
}

} // namespace

void UiParticleEmitter::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", _texture)
        .Add("attractor", _attractor)
        .Add("startSize", _startSize)
        .Add("burstCount", _burstCount)
        .Add("lifetime", _lifetime)
        .Add("duration", _duration)
        .Add("spread", _spread)
        .Add("trails", _trails);
}

void UiParticleEmitter::Play() {
    // A stream of its own, so that decoration does not change what chance gives the game.
    Random random(++_run + static_cast<std::uint64_t>(Ui().GetTime().FrameCount()));
    _particles.resize(std::clamp(_burstCount, 0, LargestBurst));
    for (Particle& particle : _particles) {
        const float angle = glm::radians(random.Range(0.0f, 360.0f));
        // The square root spreads the targets evenly over the disc; without it they would crowd at
        // the centre.
        particle.thrownTo = Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Value()) * _spread;
        // Paint() divides by the life, so it must not be zero.
        particle.life = std::max(ShortestLife, Lerp(_lifetime.x, _lifetime.y, random.Value()));
    }
    // Longest life first, so that Tick() can take finished particles off the back: of 1.2, 1.0 and
    // 0.8, the 0.8 goes first.
    std::ranges::sort(_particles, std::greater(), &Particle::life);
    _age = 0;
    _playing = true;
    _anyFinished = _allFinished = false;
    Announce(_started);
}

void UiParticleEmitter::Stop() {
    _particles.clear();
    // Changed even when nothing is playing, so that an Announce() further up the call stack sees
    // that its run is over.
    ++_run;
    if (std::exchange(_playing, false))
        Announce(_stopped);
}

bool UiParticleEmitter::Announce(Event<>& event) {
    const std::uint64_t run = _run;
    CallGuarded([&] { event.Raise(); });
    return run == _run && IsAlive();
}

void UiParticleEmitter::Tick() {
    if (!_playing)
        return;
    _age += Ui().GetTime().Delta();
    // A long frame can finish several particles, and each is announced by itself. The particle is
    // removed before its event, and the return keeps the loop off the particles of a run that a
    // listener has started.
    while (!_particles.empty() && _particles.back().life <= _age) {
        _particles.pop_back();
        if (!Announce(_particleFinished) || (!std::exchange(_anyFinished, true) && !Announce(_firstParticleFinished)))
            return;
    }
    // Goes on only when no particle is left. The flag lets the last event out once, while later
    // ticks still come through to wait for the duration.
    if (!_particles.empty() || (!std::exchange(_allFinished, true) && !Announce(_lastParticleFinished)))
        return;
    if (_age >= _duration)
        Stop();
}

std::optional<Vector2> UiParticleEmitter::AttractorPoint() const {
    if (!_attractor)
        return std::nullopt;
    // A target on a canvas is taken through screen pixels, since its canvas may map to the screen
    // differently from this one. Any other target is taken by its world position.
    const auto* canvas = _attractor->FindInParent<Canvas>(Inactive::Include);
    return canvas ? ScreenToLocal(Owner(), canvas->WorldToScreen(_attractor->Position()))
                  : Vector2(Owner().InverseTransformPoint(_attractor->Position()));
}

// A particle's place follows from its age alone, so a trail is the same particle a little younger.
void UiParticleEmitter::Paint(Painter& painter) {
    if (_particles.empty())
        return;
    const std::optional<Vector2> target = AttractorPoint();
    // From the oldest copy to the particle itself, which thus lies on top. Step 5 lags by 0.06 of
    // a life, at a sixth of the size.
    for (int step = _trails ? TrailLength : 0; step >= 0; --step) {
        const float strength = 1 - static_cast<float>(step) / (TrailLength + 1);
        for (const Particle& particle : _particles) {
            // Negative for the copies of a newly thrown particle; the clamps then give them no
            // size.
            const float progress = _age / particle.life - TrailStep * step;
            const float drawn = DrawnShare(progress);
            const Vector2 thrown = particle.thrownTo * ThrownShare(progress);
            PaintParticle(painter, Lerp(thrown, target.value_or(thrown), drawn),
                          Clamp01(progress / GrowsUntil) * strength,
                          (target ? 1 : 1 - drawn) * (step > 0 ? strength * 0.4f : 1));
        }
    }
}

void UiParticleEmitter::PaintParticle(Painter& painter, Vector2 center, float scale, float alpha) const {
    const Vector2 extents = _startSize * scale / 2.0f;
    const Rect rect = Rect::Between(center - extents, center + extents);
    const Gradient color = Shading() * Colors::White.WithAlpha(alpha);
    if (_texture)
        painter.Picture(_texture->Pixels(), rect, {0, 0, 1, 1}, color);
    else
        painter.RoundedBox(rect, Infinity, color);
}

} // namespace Quorvane
