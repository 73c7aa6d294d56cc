// The system's default sound output.
#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <cstdint>

namespace Quorvane {

// Plays the mixer through SDL's default output and owns the device id, 0 while closed, so it
// cannot be copied: two owners would close one device.
class SdlAudioDevice final : public IAudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool Open(Mixer& mixer) override;
    void Close() override;

private:
    std::uint32_t _device = 0;
};

} // namespace Quorvane
