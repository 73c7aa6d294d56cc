// Plays one clip at a time.
//
// Whether it is playing goes by the engine's unscaled time and never by the device, so a game runs alike with and
// without sound. Disabling the source stops it.
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class Audio;
class Time;

class AudioSource final : public Component {
public:
    const AssetRef<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AssetRef<AudioClip> clip);
    const AssetRef<AudioMixerGroup>& OutputGroup() const { return _group; }
    void SetOutputGroup(AssetRef<AudioMixerGroup> group);
    /// Heard from 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed, heard from 0 to 8: 2 is an octave up and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop);
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute);
    bool PlaysOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    /// Starts from the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Pause();
    /// Goes on only if it was paused.
    void UnPause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    VoiceSettings Settings() const;
    double Playhead() const;
    void CatchUp();
    template <class T>
    void Change(T& field, T value);

    AssetRef<AudioClip> _clip;
    AssetRef<AudioMixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;

    Handle<Audio> _audio;
    Handle<Time> _time;
    State _state = State::Stopped;
    VoiceId _voice = VoiceId::None;
    double _playhead = 0; ///< Seconds into the clip, as of `_playheadTime`.
    double _playheadTime = 0;
};

} // namespace Quorvane
