/*
 * Has SDL call Mixer::Render on its own thread whenever the output needs more sound. An open
 * device holds one reference to SDL's audio subsystem, given back by Close, and a failed Open
 * gives it back itself.
 */
#include "Engine/Audio/SdlAudioDevice.h"

#include <SDL.h>

namespace Quorvane {

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(Mixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;

    SDL_AudioSpec format{};
    format.freq = Mixer::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 512; // 11 ms: a sound follows its touch within a frame.
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* output, int size) {
        // SDL counts in bytes: 512 frames of two 4-byte floats arrive as 4096.
        static_cast<Mixer*>(source)->Render({reinterpret_cast<AudioFrame*>(output), size / sizeof(AudioFrame)});
    };
    _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused, so nothing is drawn from the mixer before this.
    SDL_PauseAudioDevice(_device, SDL_FALSE);
    return true;
}

void SdlAudioDevice::Close() {
    if (_device == 0)
        return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
}

} // namespace Quorvane
