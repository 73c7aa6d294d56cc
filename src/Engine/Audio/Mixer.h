// Adds up the sounds that are playing.
//
// The main thread starts and changes voices while the device's thread renders. No change is sudden: every start,
// stop, pause and new volume glides over a few milliseconds, so that none of them clicks. Rendering neither
// allocates nor frees.
#pragma once

#include "Engine/Audio/Waveform.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Quorvane {

struct VoiceSettings {
    float volume = 1; ///< From 0 to 1.
    float pitch = 1;  ///< The speed, 0 or more: 2 is an octave up and half as long.
    bool loop = false;
    bool paused = false;
};

/// Never used twice, so calls for a voice that has ended do nothing.
enum class VoiceId : std::uint64_t { None };

class Mixer {
public:
    static constexpr int SampleRate = 48000;

    VoiceId Start(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings);
    void Change(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    /// Holds every voice where it is.
    void SetSuspended(bool suspended);

    /// Overwrites `output` with the next stretch of sound.
    void Render(std::span<AudioFrame> output);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Waveform> waveform;
        VoiceSettings settings;
        double position = 0; ///< In frames of the waveform.
        float gain = 0;
        bool stopping = false;
        bool ended = false;

        void AddTo(std::span<AudioFrame> output, bool suspended);
        AudioFrame Sample() const;
    };

    Voice* Find(VoiceId id);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::uint64_t _started = 0;
    bool _suspended = false;
};

} // namespace Quorvane
