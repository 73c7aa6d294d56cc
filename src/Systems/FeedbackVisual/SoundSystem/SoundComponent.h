// One voice of the sound service, over the AudioSource on the same object. The setters act on that source.
#pragma once

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"

namespace Quorvane::SoundSystem {

class SoundComponent final : public Component {
public:
    // What SetDefaults gives the source.
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool Loop() const { return _loop; }

    AudioSource& GetAudioSource() const;
    bool IsSoundEnabled() const { return _soundService->IsSoundEnabled(); }

    SoundComponent& SetDefaults();
    SoundComponent& SetClip(AssetRef<AudioClip> clip);
    SoundComponent& SetVolume(float volume);
    SoundComponent& SetPitch(float pitch);
    SoundComponent& SetLoop(bool loopStatus);
    SoundComponent& SetMute(bool muteStatus);
    SoundComponent& SetRandomPitch(float minPitch, float maxPitch);
    SoundComponent& SetRandomVolume(float minVolume, float maxVolume);
    /// Each fade ends the one before it. The duration is seconds.
    SoundComponent& FadeToVolume(float volume, float duration = 0.5f, std::function<void()> onComplete = {});
    SoundComponent& FadeToPitch(float pitch, float duration = 0.5f, std::function<void()> onComplete = {});

    /// `onComplete` is called when the sound has ended or was stopped, but not for a pause. It is never called when
    /// sound is off, or when the component itself is set to loop.
    Task<> Play(std::function<void(SoundComponent&)> onComplete = {});
    void Pause() { GetAudioSource().Pause(); }
    /// Does nothing while sound is off.
    void UnPause();
    void Stop() { GetAudioSource().Stop(); }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override { SetDefaults(); }

    SoundComponent& Fade(float (AudioSource::*get)() const, void (AudioSource::*set)(float), float target,
                         float duration, std::function<void()> onComplete);

    float _volume = 0.75f;
    float _pitch = 1;
    bool _loop = false;
    Handle<ISoundService> _soundService;
    Handle<Random> _random;
};

} // namespace Quorvane::SoundSystem
