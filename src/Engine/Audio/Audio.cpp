/*
 * Ties one mixer to a replaceable output device, teaches the asset library to decode WAV files,
 * and suspends the mixer while the application is paused.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Application/Application.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quorvane {

Audio::Audio(Runtime& runtime) {
    runtime.Assets().AddLoader<AudioClip>("*.wav", [&assets = runtime.Assets()](const std::string& path) {
        return std::make_shared<AudioClip>(Waveform::FromWav(ReadFile(assets.FileOf(path))));
    });
    _pausing =
        runtime.Get<Application>().PauseChanged().Subscribe([this](bool paused) { _mixer.SetSuspended(paused); });
}

Audio::~Audio() {
    // The device may draw from `_mixer` on another thread until Close returns, so it is closed
    // before any member is destroyed.
    SetDevice(nullptr);
}

void Audio::SetDevice(std::unique_ptr<IAudioDevice> device) {
    if (_device)
        _device->Close();
    _device = std::move(device);
    _open = false;
    Reset();
}

void Audio::Reset() {
    if (!_device)
        return;
    _device->Close();
    _open = _device->Open(_mixer);
    if (!_open)
        LogWarning("There is no sound output: playing silently.");
}

} // namespace Quorvane
