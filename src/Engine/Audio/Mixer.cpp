/*
 * Sums the playing voices into stereo frames and then limits the peaks. Start, Change and Stop
 * only record what is wanted, under the mutex that Render also takes; each voice's gain follows
 * frame by frame in AddTo. A finished voice is marked `ended` and stays in the list until the next
 * Start erases it, which keeps the freeing off the rendering thread.
 */
#include "Engine/Audio/Mixer.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>

namespace Quorvane {
namespace {

// About 144 frames for a full fade, so one output frame moves the gain by at most 1/144.
constexpr float GlideFrames = 0.003f * Mixer::SampleRate;

// Bends the loudest peaks towards full scale, where cutting them off would crackle.
float Limit(float sample) {
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    // Up to 0.8 a sample passes unchanged. A sum of 1 becomes 0.8 + 0.2 * tanh(1), about 0.95, and
    // no sum gets past 1.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

VoiceId Mixer::Start(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings) {
    if (waveform->frames.empty())
        return VoiceId::None;
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended; });
    // Ids count from 1, so VoiceId::None never finds a voice.
    return _voices.emplace_back(Voice{VoiceId{++_started}, std::move(waveform), settings}).id;
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id))
        voice->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->stopping = true;
        // A silent voice has nothing to fade out, so it ends at once, even if nothing renders.
        voice->ended |= voice->gain == 0;
    }
}

void Mixer::SetSuspended(bool suspended) {
    const std::scoped_lock lock(_mutex);
    _suspended = suspended;
}

void Mixer::Render(std::span<AudioFrame> output) {
    std::ranges::fill(output, AudioFrame(0));
    {
        const std::scoped_lock lock(_mutex);
        for (Voice& voice : _voices)
            if (!voice.ended)
                voice.AddTo(output, _suspended);
    }
    for (AudioFrame& frame : output)
        frame = {Limit(frame.x), Limit(frame.y)};
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

void Mixer::Voice::AddTo(std::span<AudioFrame> output, bool suspended) {
    const bool held = stopping || suspended || settings.paused || settings.pitch == 0;
    const float targetGain = held ? 0 : settings.volume;
    // A 24000 Hz waveform at pitch 2 advances 2 * 24000 / 48000 = 1 of its frames for each output
    // frame.
    const double step = static_cast<double>(settings.pitch) * waveform->sampleRate / SampleRate;
    const auto length = static_cast<double>(waveform->frames.size());
    for (AudioFrame& frame : output) {
        if (position >= length && settings.loop)
            position = std::fmod(position, length);
        // A held voice moves on until its gain has reached 0. A paused or suspended one then keeps
        // its position to resume from; only a stop or the end of the waveform ends it.
        if (position >= length || (held && gain == 0)) {
            ended = stopping || position >= length;
            return;
        }
        gain += std::clamp(targetGain - gain, -1 / GlideFrames, 1 / GlideFrames);
        // A waveform need not end on silence.
        const float tail = settings.loop ? 1 : Clamp01(static_cast<float>(length - position) / GlideFrames);
        frame += Sample() * (gain * tail);
        position += step;
    }
}

AudioFrame Mixer::Voice::Sample() const {
    const auto length = std::ssize(waveform->frames);
    const auto whole = static_cast<std::ptrdiff_t>(position);
    const auto at = [&](std::ptrdiff_t index) {
        // The spline needs one frame before the position and two after it. In a loop, index -1 is
        // the last frame, so the seam is smooth; otherwise the first and last frames repeat.
        return waveform->frames[settings.loop ? (index + length) % length : std::clamp(index, {}, length - 1)];
    };
    return glm::catmullRom(at(whole - 1), at(whole), at(whole + 1), at(whole + 2),
                           static_cast<float>(position - static_cast<double>(whole)));
}

} // namespace Quorvane
