/*
 * Stores the haptics switch, passes it on to the platform haptics and paces repeated pulses.
 * Initialize hands over the stored choice at start-up, and SetIsEnabled does so at each later
 * change. The play methods do not consult the switch themselves.
 */
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"

#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Time/Time.h"
#include "Platform/Haptics/Haptics.h"

namespace Quorvane::HapticSystem {
namespace {

// Gives "Orbin.HapticService.IsEnabled". The prefix is a string_view, which operator+ does not
// join to a literal, hence the std::string. Under a changed key an earlier choice is no longer
// found, and IsEnabled falls back to true.
std::string SwitchKey() {
    return std::string(HapticService::SaveKeyPrefix) + ".IsEnabled";
}

} // namespace

void HapticService::Initialize() {
    _haptics.SetEnabled(IsEnabled());
}

bool HapticService::IsEnabled() const {
    return _saveService.Get(SwitchKey(), true);
}

void HapticService::SetIsEnabled(bool enabled) {
    // Stored before the signal fires, so that a subscriber that asks IsEnabled reads the new
    // value.
    _saveService.Set(SwitchKey(), enabled);
    _haptics.SetEnabled(enabled);
    _signalBus.Fire(HapticStatusChangedSignal{enabled});
    if (!enabled)
        _haptics.Stop();
}

void HapticService::PlayHaptic(HapticPresetType hapticPresetType) {
    _haptics.PlayPreset(static_cast<Platform::HapticPreset>(hapticPresetType)); // The two number their presets alike.
}

void HapticService::ContinuousHaptic(float frequency, HapticPresetType hapticPresetType) {
    if (IsPulseDue(_hapticTime, frequency))
        PlayHaptic(hapticPresetType);
}

void HapticService::ContinuousChangeableHaptic(float frequency, float amplitude) {
    if (IsPulseDue(_changeableHapticTime, frequency))
        _haptics.PlayEmphasis(amplitude, 1);
}

// Adds one frame's time per call, so waiting advances only while the caller keeps calling. With an
// interval of 0.5 and frames of 0.2 the sum goes 0.2, 0.4, then 0.6 capped to 0.5: a pulse is due
// and the extra 0.1 is dropped. An interval of 0 is due at every call.
bool HapticService::IsPulseDue(float& secondsWaited, float interval) const {
    secondsWaited = std::min(secondsWaited + _time.Delta(), interval);
    if (!Approximately(secondsWaited, interval))
        return false;
    secondsWaited = 0;
    return true;
}

} // namespace Quorvane::HapticSystem
