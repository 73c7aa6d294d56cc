// The device's vibration. A new haptic replaces the one that is playing.
#pragma once

namespace Quorvane::Platform {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// The global switch, on at first. While it is off nothing starts.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual void PlayPreset(HapticPreset preset) = 0;
    /// One short pulse. Both values run from 0 to 1: from faint to strong, and from dull to crisp.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    virtual void Stop() = 0;
};

} // namespace Quorvane::Platform
