/*
 * Decides whether a named sound may play, and lends it a pooled component while it does. Play
 * checks the switch, finds the record, applies the throttle, spawns a component and sets its
 * pitch; the component's callback then brings it to Despawn. The list of components in use lets
 * pause and stop reach them all, while throttle times and pitch streaks are kept per sound name.
 */
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"

#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "OrbinExtensions/IEnumerableExtensions.h"

namespace Quorvane::SoundSystem {
namespace {

constexpr double StreakSeconds = 1;

std::string SwitchKey() {
    return std::string(SoundService::SaveKeyPrefix) + ".IsSoundEnabled";
}

// The first draw leaves out the previous clip. If nothing else is there, as with a list of one,
// the second draw allows the repeat.
AssetRef<AudioClip> ChooseClip(const SoundData& data, const AssetRef<AudioClip>& previous) {
    using Extensions::IEnumerableExtensions::GetRandom;
    if (!data.randomClip)
        return data.clip;
    const auto other = GetRandom(data.clips, [&](const AssetRef<AudioClip>& clip) { return clip != previous; });
    return other ? other : GetRandom(data.clips);
}

} // namespace

SoundComponent& SoundComponentPool::Spawn(const SoundData& data) {
    SoundComponent& component = ObjectPool::Spawn();
    Reinitialize(data, component);
    return component;
}

void SoundComponentPool::Reinitialize(const SoundData& data, SoundComponent& component) {
    // SetDefaults comes first because it would overwrite the loop and volume set here. It does not
    // touch the clip, so the source still holds the one from its last play for ChooseClip to
    // avoid.
    component.SetDefaults().SetClip(ChooseClip(data, component.GetAudioSource().Clip())).SetLoop(data.loop);
    if (data.randomVolume)
        component.SetRandomVolume(data.minMaxVolume.x, data.minMaxVolume.y);
}

bool SoundService::IsSoundEnabled() const {
    return _saveService.Get(SwitchKey(), true);
}

// The switch is saved before the signal is fired, so a listener that asks IsSoundEnabled gets the
// new value.
void SoundService::SetIsSoundEnabled(bool enabled) {
    _saveService.Set(SwitchKey(), enabled);
    _signalBus.Fire(SoundStatusChangedSignal{enabled});
    if (!enabled)
        StopAll();
}

Handle<Component> SoundService::Play(std::string_view name) {
    if (!IsSoundEnabled())
        return {};
    const SoundData& data = _settings.GetSoundData(name);
    if (IsThrottled(data))
        return {};
    SoundComponent& component = Spawn(data).SetPitch(NextPitch(data));
    component.Play([this](SoundComponent& finished) { Despawn(finished); }).Detach();
    return &component;
}

// The name is taken by value because the coroutine outlives the call. A cancelled delay ends
// quietly, and Play checks the switch again in case sound was turned off meanwhile.
Task<> SoundService::Play(std::string name, float delay, CancellationToken token) {
    if (!IsSoundEnabled())
        co_return;
    try {
        co_await Delay(delay, token);
    } catch (const CancelledError&) {
        co_return;
    }
    Play(name);
}

void SoundService::Stop(Component& component) {
    if (auto* sound = dynamic_cast<SoundComponent*>(&component))
        sound->Stop();
}

void SoundService::Pause(Component& component) {
    if (auto* sound = dynamic_cast<SoundComponent*>(&component))
        sound->Pause();
}

// Only a play that is let through moves the stored time. With a threshold of 0.2, after a play at
// 0 s, one at 0.1 is refused and one at 0.25 passes, being measured from 0.
bool SoundService::IsThrottled(const SoundData& data) {
    if (Approximately(data.playThreshold, 0))
        return false;
    const auto last = _lastPlayTimes.find(data.name);
    if (last != _lastPlayTimes.end() && _time.Now() - last->second < data.playThreshold)
        return true;
    _lastPlayTimes[data.name] = _time.Now();
    return false;
}

// Each play extends the streak by a second. With a step of 0.1 and a range of [1, 1.3], plays at
// 0, 0.5 and 1 s get 1, 1.1 and 1.2; the next at 2.5 s starts again at 1.
float SoundService::NextPitch(const SoundData& data) {
    if (!data.increasePitch)
        return 1;
    Streak& streak = _streaks[data.name];
    streak.repeats = _time.Now() < streak.endsAt ? streak.repeats + 1 : 0;
    streak.endsAt = _time.Now() + StreakSeconds;
    const float pitch = 1 + data.increasePitchVolume * static_cast<float>(streak.repeats);
    return std::max(data.pitchRange.x, std::min(pitch, data.pitchRange.y));
}

SoundComponent& SoundService::Spawn(const SoundData& data) {
    SoundComponent& component = _pool.Spawn(data);
    // Empty handles are cleared here, since no Despawn would remove them.
    std::erase(_soundList, nullptr);
    _soundList.emplace_back(&component);
    if (!_parent)
        _parent = &_scene.CreateObject("Sound Components");
    component.Owner().SetParent(_parent.Get());
    return component;
}

void SoundService::Despawn(SoundComponent& component) {
    std::erase(_soundList, &component);
    _pool.Despawn(component);
}

void SoundService::ForAllInUse(void (SoundComponent::*action)()) {
    // Walks a copy, so that a Despawn during the loop cannot invalidate the iteration.
    for (const Handle<SoundComponent>& component : std::vector(_soundList)) {
        if (component)
            std::invoke(action, *component);
    }
}

} // namespace Quorvane::SoundSystem
