// Decoded sound. It never changes once made, so the main thread and the audio thread can share it.
#pragma once

#include "Engine/Math/Math.h"

#include <string_view>
#include <vector>

namespace Quorvane {

/// One sample for the left ear and one for the right, each from -1 to 1.
using AudioFrame = Vector2;

struct Waveform {
    std::vector<AudioFrame> frames;
    int sampleRate = 48000; ///< Frames a second.

    /// Decodes the contents of a WAV file. Throws DataError.
    static Waveform FromWav(std::string_view bytes);

    double Seconds() const { return static_cast<double>(frames.size()) / sampleRate; }
};

} // namespace Quorvane
