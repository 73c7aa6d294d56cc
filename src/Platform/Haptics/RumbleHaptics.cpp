/*
 * Turns each haptic into a list of pulses and plays the list as a detached coroutine, one pulse
 * after the other. Every start goes through Play, which cancels the coroutine before it, so that
 * two patterns never drive the motors in turn.
 */
#include "Platform/Haptics/RumbleHaptics.h"

#include "Engine/Math/Math.h"
#include "Engine/Tasks/Waits.h"

namespace Quorvane::Platform {
namespace {

std::vector<RumblePulse> PatternOf(HapticPreset preset) {
    // A gap is a pulse of zero strength that takes its time like any other: Success lasts 0.06 +
    // 0.06 + 0.1 = 0.22 seconds.
    constexpr RumblePulse Gap{0, 0, 0.06f};
    switch (preset) {
    case HapticPreset::Selection: return {{0, 0.3f, 0.03f}};
    case HapticPreset::Success: return {{0.2f, 0.4f, 0.06f}, Gap, {0.5f, 0.9f, 0.1f}};
    case HapticPreset::Warning: return {{0.8f, 0.5f, 0.1f}, Gap, {0.4f, 0.3f, 0.06f}};
    case HapticPreset::Failure: return {{0.5f, 0.4f, 0.07f}, Gap, {0.7f, 0.4f, 0.07f}, Gap, {1, 0.3f, 0.16f}};
    case HapticPreset::LightImpact: return {{0.15f, 0.35f, 0.04f}};
    case HapticPreset::MediumImpact: return {{0.45f, 0.5f, 0.07f}};
    case HapticPreset::HeavyImpact: return {{1, 0.7f, 0.12f}};
    case HapticPreset::RigidImpact: return {{0.2f, 1, 0.04f}};
    case HapticPreset::SoftImpact: return {{0.35f, 0, 0.12f}};
    case HapticPreset::None: break;
    }
    return {};
}

} // namespace

void RumbleHaptics::SetMotors(std::unique_ptr<IRumbleMotors> motors) {
    // The old pattern must end before the motors change, for RunPattern uses them without a null
    // check.
    Stop();
    _motors = std::move(motors);
}

void RumbleHaptics::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        Stop();
}

void RumbleHaptics::PlayPreset(HapticPreset preset) {
    Play(PatternOf(preset));
}

void RumbleHaptics::PlayEmphasis(float amplitude, float frequency) {
    const float strength = Clamp01(amplitude);
    const float crispness = Clamp01(frequency);
    // Crispness shares the strength between the motors: amplitude 0.8 with frequency 0.25 gives
    // low 0.6 and high 0.2.
    Play({{strength * (1 - crispness), strength * crispness, 0.05f}});
}

void RumbleHaptics::Stop() {
    // Cancelled first, so that no later pulse follows the zero one.
    CancelTasks();
    if (_motors)
        _motors->Run({});
}

void RumbleHaptics::Play(std::vector<RumblePulse> pattern) {
    // An empty pattern, as None has, returns here and leaves a running one alone.
    if (!_enabled || !_motors || pattern.empty())
        return;
    CancelTasks();
    RunPattern(std::move(pattern)).Detach();
}

Task<> RumbleHaptics::RunPattern(std::vector<RumblePulse> pattern) {
    for (const RumblePulse& pulse : pattern) {
        _motors->Run(pulse);
        co_await UnscaledDelay(pulse.seconds);
    }
}

} // namespace Quorvane::Platform
