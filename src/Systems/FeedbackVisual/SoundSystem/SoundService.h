// Every play borrows a component from a pool, and gives it back when the sound is over.
#pragma once

#include "Engine/Scene/ObjectPool.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundComponent.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundServiceSettings.h"

#include <map>

namespace Quorvane {
class SignalBus;
namespace SaveSystem {
class IUserPrefs;
}
} // namespace Quorvane

namespace Quorvane::SoundSystem {

// Fired on every SetIsSoundEnabled call, even when the value stays the same.
struct SoundStatusChangedSignal {
    bool currentStatus = false;
};

// Its Spawn takes a record and hides the base's Spawn without one, so that a component taken
// through this type is set up for its sound.
class SoundComponentPool final : public ObjectPool<SoundComponent> {
public:
    static constexpr std::size_t MaxIdle = 5;

    SoundComponentPool(Scene& scene, AssetRef<ObjectTemplate> prefab) : ObjectPool(scene, std::move(prefab), MaxIdle) {}

    /// A component that is set up for this sound.
    SoundComponent& Spawn(const SoundData& data);

private:
    static void Reinitialize(const SoundData& data, SoundComponent& component);
};

// Applies the switch, throttle and pitch rules to every named play. Settings, pool and the other
// services are held by reference and must outlive it.
class SoundService final : public Object, public ISoundService {
public:
    static constexpr std::string_view SaveKeyPrefix = "Orbin.SoundService";

    SoundService(const SoundServiceSettings& settings, SaveSystem::IUserPrefs& saveService, SignalBus& signalBus,
                 Scene& scene, SoundComponentPool& pool, const Time& time)
        : _settings(settings),
          _saveService(saveService),
          _signalBus(signalBus),
          _scene(scene),
          _pool(pool),
          _time(time) {}

    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool enabled) override;

    using ISoundService::Play;
    // The handle is empty when sound is off or the play is throttled. The name is looked up only
    // while sound is on, so an unknown one throws only then.
    Handle<Component> Play(std::string_view name) override;
    Task<> Play(std::string name, float delay, CancellationToken token) override;
    /// A component that is ready to play the sound, and has not started.
    SoundComponent& Create(std::string_view name) { return Spawn(_settings.GetSoundData(name)); }

    // Takes the base type that Play hands out. A component of another kind is ignored, here and in
    // Pause.
    void Stop(Component& component) override;
    void Pause(Component& component) override;
    void PauseAll() override { ForAllInUse(&SoundComponent::Pause); }
    void UnPauseAll() override { ForAllInUse(&SoundComponent::UnPause); }
    void StopAll() override { ForAllInUse(&SoundComponent::Stop); }
    // The next play of each sound then passes its throttle. Pitch streaks are kept.
    void ResetPlayTimes() override { _lastPlayTimes.clear(); }

    AssetRef<AudioMixerGroup> SoundMixerGroup() const override { return _settings.SoundMixerGroup(); }

private:
    /// Plays of one sound in quick succession.
    struct Streak {
        // Zero for the first play of a streak, so that one has the base pitch.
        int repeats = 0;
        // A play before this time continues the streak; one at or after it starts anew.
        double endsAt = 0;
    };

    // Also records the time when it lets a play through, so call it once per play.
    bool IsThrottled(const SoundData& data);
    // Advances the streak for a sound with rising pitch, so a second call would count as another
    // play.
    float NextPitch(const SoundData& data);
    SoundComponent& Spawn(const SoundData& data);
    void Despawn(SoundComponent& component);
    void ForAllInUse(void (SoundComponent::*action)());

    const SoundServiceSettings& _settings;
    SaveSystem::IUserPrefs& _saveService;
    SignalBus& _signalBus;
    Scene& _scene;
    SoundComponentPool& _pool;
    const Time& _time;
    Handle<SceneObject> _parent;
    // Spawn adds to it for both Play and Create, so pausing or stopping all also reaches
    // components from Create.
    std::vector<Handle<SoundComponent>> _soundList;
    // This map and the next are keyed by the record's own name, not the caller's spelling, so
    // requests in different letter case share one entry.
    std::map<std::string, Streak> _streaks;
    std::map<std::string, double> _lastPlayTimes;
};

} // namespace Quorvane::SoundSystem
