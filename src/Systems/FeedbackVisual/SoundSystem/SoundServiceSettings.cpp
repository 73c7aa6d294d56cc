/*
 * Ties the sound records and the mixer group to their names in the data, and finds a record by its
 * sound name.
 */
#include "Systems/FeedbackVisual/SoundSystem/SoundServiceSettings.h"

#include "Systems/_Commons/SettingsList.h"

namespace Quorvane::SoundSystem {

void SoundData::Describe(Fields& fields) {
    // These strings are the keys in the data, so renaming a member is harmless but renaming a key
    // breaks existing records.
    fields.Add("name", name).Add("clip", clip).Add("randomClip", randomClip).Add("clips", clips);
    fields.Add("randomPitch", randomPitch).Add("increasePitch", increasePitch);
    fields.Add("increasePitchVolume", increasePitchVolume).Add("pitchRange", pitchRange);
    fields.Add("minMaxPitch", minMaxPitch).Add("randomVolume", randomVolume).Add("minMaxVolume", minMaxVolume);
    fields.Add("loop", loop).Add("playThreshold", playThreshold);
}

// The result refers to a record inside allSoundData, so do not keep it across changes to that
// list.
const SoundData& SoundServiceSettings::GetSoundData(std::string_view soundName) const {
    return RecordById(allSoundData, &SoundData::name, soundName, "SOUND DATA NOT FOUND");
}

void SoundServiceSettings::Describe(Fields& fields) {
    fields.Add("SoundMixerGroup", _soundMixerGroup).Add("allSoundData", allSoundData);
    fields.Add("soundComponentPrefab", soundComponentPrefab);
}

} // namespace Quorvane::SoundSystem
