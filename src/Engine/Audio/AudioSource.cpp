/*
 * Keeps a playhead by the unscaled clock and mirrors it in a mixer voice. Setters that alter the
 * sound go through Change, which settles the playhead under the old settings, stores the value and
 * passes the new settings to the voice. A clip that has run out is marked Stopped only at the next
 * CatchUp.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"

namespace Quorvane {

template <class T>
void AudioSource::Change(T& field, T value) {
    // Time that has passed must count at the old pitch: 2 s at pitch 1, then 1 s at pitch 2, make
    // 4 s into the clip.
    CatchUp();
    field = std::move(value);
    if (_state != State::Stopped)
        _audio->_mixer.Change(_voice, Settings());
}

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    // Stop comes before the new clip is stored, because CatchUp measures the playhead against the
    // old clip's length.
    if (clip != _clip)
        Stop();
    _clip = std::move(clip);
}

void AudioSource::SetOutputGroup(AssetRef<AudioMixerGroup> group) {
    Change(_group, std::move(group));
}

void AudioSource::SetVolume(float volume) {
    Change(_volume, volume);
}

void AudioSource::SetPitch(float pitch) {
    Change(_pitch, pitch);
}

void AudioSource::SetLoop(bool loop) {
    Change(_loop, loop);
}

void AudioSource::SetMute(bool mute) {
    Change(_mute, mute);
}

void AudioSource::Play() {
    Stop();
    if (!_clip || _clip->Seconds() == 0 || !IsActiveAndEnabled())
        return;
    _state = State::Playing;
    _playhead = 0;
    _playheadTime = _time->UnscaledNow();
    // A voice that nothing renders would never end.
    _voice = _audio->_open ? _audio->_mixer.Start(_clip->GetWaveform(), Settings()) : VoiceId::None;
}

void AudioSource::Pause() {
    if (IsPlaying())
        Change(_state, State::Paused);
}

void AudioSource::UnPause() {
    if (IsPaused())
        Change(_state, State::Playing);
}

void AudioSource::Stop() {
    CatchUp();
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        _audio->_mixer.Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && (_loop || Playhead() < _clip->Seconds());
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", _clip).Add("outputGroup", _group).Add("volume", _volume).Add("pitch", _pitch);
    fields.Add("loop", _loop).Add("mute", _mute).Add("playOnEnable", _playOnEnable);
}

void AudioSource::Inject(Injector& injector) {
    injector.Fill(_audio, _time);
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

VoiceSettings AudioSource::Settings() const {
    constexpr float MaxPitch = 8;
    // A pitch of 12 is heard as 8 and a negative one as 0, which holds the voice in place.
    return {.volume = _mute ? 0 : Clamp01(_volume) * (_group ? _group->Volume() : 1),
            .pitch = Clamp01(_pitch / MaxPitch) * MaxPitch,
            .loop = _loop,
            .paused = IsPaused()};
}

double AudioSource::Playhead() const {
    return _playhead + (IsPaused() ? 0 : (_time->UnscaledNow() - _playheadTime) * Settings().pitch);
}

// A clip that has run out lets go of its voice without stopping it: the device is a little behind, and would lose
// the end.
void AudioSource::CatchUp() {
    if (!IsPlaying() && !IsPaused()) {
        _state = State::Stopped;
        return;
    }
    // A 2 s loop whose playhead has reached 5 s goes on from 1 s, so turning the loop off still
    // finds it inside the clip. Play refuses clips of no length, so the divisor is never 0.
    _playhead = std::fmod(Playhead(), _clip->Seconds());
    _playheadTime = _time->UnscaledNow();
}

} // namespace Quorvane
