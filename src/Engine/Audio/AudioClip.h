// The assets of sound.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/Waveform.h"

namespace Quorvane {

/// Loaded from a WAV file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {}

    double Seconds() const { return _waveform->Seconds(); }
    const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

private:
    std::shared_ptr<const Waveform> _waveform;
};

/// Scales all the sources that are routed to it.
class AudioMixerGroup final : public Asset {
public:
    float Volume() const { return Clamp01(_volume); }

    void Describe(Fields& fields) override;

private:
    float _volume = 1;
};

} // namespace Quorvane
