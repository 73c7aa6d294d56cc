#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/ObjectTemplate.h"

namespace Quorvane::SoundSystem {

/// A range is [min, max]. A record without a clip is silent.
struct SoundData {
    std::string name;
    AssetRef<AudioClip> clip;
    /// Plays one of `clips` instead, avoiding the one that its component played last.
    bool randomClip = false;
    std::vector<AssetRef<AudioClip>> clips;
    /// Each repeat within a second is `increasePitchVolume` higher than the last, within `pitchRange`.
    bool increasePitch = false;
    float increasePitchVolume = 0;
    Vector2 pitchRange{1};
    /// These two are never heard: every play sets its own pitch.
    bool randomPitch = false;
    Vector2 minMaxPitch{1};
    bool randomVolume = false;
    Vector2 minMaxVolume{1};
    bool loop = false;
    /// The least seconds between two plays.
    float playThreshold = 0;

    void Describe(Fields& fields);
};

class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;
    virtual const AssetRef<AudioMixerGroup>& SoundMixerGroup() const = 0;
};

class SoundServiceSettings final : public Asset, public ISoundSettings {
public:
    std::vector<SoundData> allSoundData;
    /// Carries a SoundComponent and an AudioSource.
    AssetRef<ObjectTemplate> soundComponentPrefab;

    const AssetRef<AudioMixerGroup>& SoundMixerGroup() const override { return _soundMixerGroup; }
    /// In any letter case. Throws DataError for an unknown name.
    const SoundData& GetSoundData(std::string_view soundName) const;

    void Describe(Fields& fields) override;

private:
    AssetRef<AudioMixerGroup> _soundMixerGroup;
};

} // namespace Quorvane::SoundSystem
