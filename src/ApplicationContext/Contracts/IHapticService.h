#pragma once

namespace Quorvane {

enum class HapticPresetType {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

class IHapticService {
public:
    virtual ~IHapticService() = default;

    /// The player's switch, which is saved.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;

    virtual void PlayHaptic(HapticPresetType hapticPresetType) = 0;

    // Call these in every frame for as long as a pulse should repeat. `frequency` is the seconds between pulses.
    virtual void ContinuousHaptic(float frequency, HapticPresetType hapticPresetType) = 0;
    virtual void ContinuousChangeableHaptic(float frequency, float amplitude) = 0;
};

} // namespace Quorvane
