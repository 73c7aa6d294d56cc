/*
 * Drives one AudioSource for the sound service. Setters write straight to the source and return
 * the component, so calls can be chained. Play is a coroutine that ends when the source does, and
 * its callback is how the service learns that the component can go back to the pool. The service
 * must be injected before SetDefaults runs, which OnCreate does, since the mixer group comes from
 * it.
 */
#include "Systems/FeedbackVisual/SoundSystem/SoundComponent.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"

namespace Quorvane::SoundSystem {

AudioSource& SoundComponent::GetAudioSource() const {
    return Owner().Require<AudioSource>();
}

// The setters never change _volume, _pitch or _loop, so this undoes whatever an earlier play did
// to those values on a reused source. The clip is left as it was.
SoundComponent& SoundComponent::SetDefaults() {
    GetAudioSource().SetOutputGroup(_soundService->SoundMixerGroup());
    GetAudioSource().SetPlayOnEnable(false);
    return SetVolume(_volume).SetPitch(_pitch).SetLoop(_loop).SetMute(false);
}

SoundComponent& SoundComponent::SetClip(AssetRef<AudioClip> clip) {
    GetAudioSource().SetClip(std::move(clip));
    return *this;
}

SoundComponent& SoundComponent::SetVolume(float volume) {
    GetAudioSource().SetVolume(volume);
    return *this;
}

SoundComponent& SoundComponent::SetPitch(float pitch) {
    GetAudioSource().SetPitch(pitch);
    return *this;
}

SoundComponent& SoundComponent::SetLoop(bool loopStatus) {
    GetAudioSource().SetLoop(loopStatus);
    return *this;
}

SoundComponent& SoundComponent::SetMute(bool muteStatus) {
    GetAudioSource().SetMute(muteStatus);
    return *this;
}

SoundComponent& SoundComponent::SetRandomPitch(float minPitch, float maxPitch) {
    return SetPitch(_random->Range(minPitch, maxPitch));
}

SoundComponent& SoundComponent::SetRandomVolume(float minVolume, float maxVolume) {
    return SetVolume(_random->Range(minVolume, maxVolume));
}

SoundComponent& SoundComponent::FadeToVolume(float volume, float duration, std::function<void()> onComplete) {
    return Fade(&AudioSource::Volume, &AudioSource::SetVolume, volume, duration, std::move(onComplete));
}

SoundComponent& SoundComponent::FadeToPitch(float pitch, float duration, std::function<void()> onComplete) {
    return Fade(&AudioSource::Pitch, &AudioSource::SetPitch, pitch, duration, std::move(onComplete));
}

Task<> SoundComponent::Play(std::function<void(SoundComponent&)> onComplete) {
    if (!IsSoundEnabled())
        co_return;
    AudioSource& source = GetAudioSource();
    source.Play();
    // This tests the component's own default, not the source's loop setting. A sound that loops
    // through SetLoop therefore goes on to the wait below, and calls back once it is stopped.
    if (_loop)
        co_return;
    // A paused source must not count as finished, or the callback would give the component away
    // before UnPause.
    co_await WaitUntil([&source] { return !source.IsPlaying() && !source.IsPaused(); });
    if (onComplete)
        onComplete(*this);
}

void SoundComponent::UnPause() {
    if (IsSoundEnabled())
        GetAudioSource().UnPause();
}

void SoundComponent::Describe(Fields& fields) {
    fields.Add("volume", _volume).Add("pitch", _pitch).Add("loop", _loop);
}

void SoundComponent::Inject(Injector& injector) {
    injector.Fill(_soundService, _random);
}

// Volume and pitch share this through the two member pointers. The running tween is killed by its
// source, not by its property, so starting a pitch fade also ends a volume fade.
SoundComponent& SoundComponent::Fade(float (AudioSource::*get)() const, void (AudioSource::*set)(float), float target,
                                     float duration, std::function<void()> onComplete) {
    AudioSource& source = GetAudioSource();
    Tweens::Kill(source);
    Tween fade = Tweens::To(source, get, set, target, duration);
    if (onComplete)
        fade.OnComplete(std::move(onComplete));
    return *this;
}

} // namespace Quorvane::SoundSystem
