// Where sound leaves the program.
#pragma once

#include "Engine/Audio/Mixer.h"

namespace Quorvane {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Starts to draw sound from the mixer, on any thread, until Close. Returns false when there is no output.
    virtual bool Open(Mixer& mixer) = 0;
    /// Once this returns the mixer is left alone. Closing a closed device does nothing.
    virtual void Close() = 0;
};

} // namespace Quorvane
