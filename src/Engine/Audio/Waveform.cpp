/*
 * Decodes a WAV file in memory to stereo float frames. SDL parses it, and an SDL stream then
 * converts the sample format and channels but leaves the rate alone. A failure on the way is
 * thrown as a DataError, with the SDL buffer and stream freed by their owners.
 */
#include "Engine/Audio/Waveform.h"

#include "Engine/Core/Errors.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

namespace Quorvane {
namespace {

constexpr size_t MaxFileSize = 64 << 20;
constexpr int MaxSampleRate = 384000;

void Require(bool succeeded) {
    if (!succeeded)
        throw DataError(fmt::format("Not a usable WAV file: {}", SDL_GetError()));
}

} // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > MaxFileSize)
        throw DataError("Not a usable WAV file: it is empty or too large.");

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    Require(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, &format, &data,
                           &size));
    // Owned from here on, so that the throws below free it.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples(data, SDL_FreeWAV);
    // Seconds() divides by the rate, so 0 must not get through.
    if (format.freq <= 0 || format.freq > MaxSampleRate)
        throw DataError(fmt::format("Not a usable WAV file: its sample rate is {}.", format.freq));

    // The rate is the same on both sides, because the mixer resamples from `sampleRate` as it
    // plays.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, format.freq),
        SDL_FreeAudioStream);
    Require(converter != nullptr);
    Waveform waveform{.sampleRate = format.freq};
    // No samples make an empty waveform rather than an error; the mixer starts no voice for one.
    if (size == 0)
        return waveform;
    // Without the flush, the stream could hold back the last samples.
    Require(SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) == 0 &&
            SDL_AudioStreamFlush(converter.get()) == 0);

    const int available = SDL_AudioStreamAvailable(converter.get());
    waveform.frames.resize(available / sizeof(AudioFrame));
    Require(SDL_AudioStreamGet(converter.get(), waveform.frames.data(), available) == available);
    // A file of floats can hold anything.
    for (AudioFrame& frame : waveform.frames)
        frame = glm::any(glm::isnan(frame)) ? AudioFrame(0) : glm::clamp(frame, -1.0f, 1.0f);
    return waveform;
}

} // namespace Quorvane
