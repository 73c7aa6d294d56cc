/*
 * Declares the haptics service and the signal that tells of its switch. The service holds
 * references only, so the preferences, signal bus, haptics and clock must outlive it.
 */
#pragma once

#include "ApplicationContext/Contracts/IHapticService.h"
#include "Engine/Injection/Lifecycle.h"

#include <string_view>

namespace Quorvane {
class SignalBus;
class Time;
namespace Platform {
class IHaptics;
}
namespace SaveSystem {
class IUserPrefs;
}
} // namespace Quorvane

namespace Quorvane::HapticSystem {

// Fired by SetIsEnabled at each call, even when the value is the one already stored.
struct HapticStatusChangedSignal {
    bool currenStatus = false;
};

class HapticService final : public IHapticService, public IInitializable {
public:
    // Part of the key under which the choice is saved, so changing it loses sight of choices
    // already stored.
    static constexpr std::string_view SaveKeyPrefix = "Orbin.HapticService";

    HapticService(SaveSystem::IUserPrefs& saveService, SignalBus& signalBus, Platform::IHaptics& haptics,
                  const Time& time)
        : _saveService(saveService), _signalBus(signalBus), _haptics(haptics), _time(time) {}

    void Initialize() override;

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    void PlayHaptic(HapticPresetType hapticPresetType) override;
    void ContinuousHaptic(float frequency, HapticPresetType hapticPresetType) override;
    void ContinuousChangeableHaptic(float frequency, float amplitude) override;

private:
    bool IsPulseDue(float& secondsWaited, float interval) const;

    SaveSystem::IUserPrefs& _saveService;
    SignalBus& _signalBus;
    Platform::IHaptics& _haptics;
    const Time& _time;
    // Seconds gathered towards the next pulse. The two continuous methods have one counter each,
    // so using both in the same frame does not make either run fast.
    float _hapticTime = 0;
    float _changeableHapticTime = 0;
};

} // namespace Quorvane::HapticSystem
