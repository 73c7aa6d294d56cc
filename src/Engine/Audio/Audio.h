// The engine's sound output. It is silent until it is given a device, and while the application is paused.
#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Subscription.h"

#include <memory>

namespace Quorvane {

class Runtime;

class Audio {
public:
    /// Also teaches the asset library to load "*.wav".
    explicit Audio(Runtime& runtime);
    ~Audio();

    /// A device that does not open is logged, and tried again at the next Reset.
    void SetDevice(std::unique_ptr<IAudioDevice> device);
    /// Closes the output and opens it again. What was playing plays on.
    void Reset();

private:
    friend class AudioSource;

    Mixer _mixer;
    std::unique_ptr<IAudioDevice> _device;
    bool _open = false;
    Subscription _pausing;
};

} // namespace Quorvane
