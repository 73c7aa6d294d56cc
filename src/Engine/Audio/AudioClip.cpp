/*
 * Describes a mixer group's volume unclamped; Volume() clamps it when read.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Add("volume", _volume);
}

} // namespace Quorvane
