/*
 * Renders steady waveforms through a bare mixer, with no engine or device, and judges the result
 * frame by frame. The fixture carries the last level, the largest jump and the number of audible
 * frames from one Render call to the next, so a test can make a claim about its whole run. A
 * separate test decodes a small WAV held in a string.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

using namespace std::string_literals;

/// A steady level, so that every jump in the output is the mixer's doing.
std::shared_ptr<const Waveform> Level(float level, int frames, int sampleRate = Mixer::SampleRate) {
    return std::make_shared<Waveform>(Waveform{std::vector(frames, AudioFrame(level)), sampleRate});
}

struct MixerTest : testing::Test {
    /// Returns the level reached.
    float Render(int frames) {
        std::vector<AudioFrame> output(frames);
        mixer.Render(output);
        for (const AudioFrame frame : output) {
            // Compares with the previous frame, even one from an earlier call, so a jump at the
            // border of two renders counts too.
            largestJump = std::max(largestJump, std::abs(frame.x - level));
            audibleFrames += frame.x != 0;
            level = frame.x;
        }
        return level;
    }

    Mixer mixer;
    float level = 0;
    float largestJump = 0;
    int audibleFrames = 0;
};

TEST_F(MixerTest, NoChangeClicks) {
    // Only 70 frames long, so the loop seam is crossed several times in 500 frames and would show
    // up as a jump.
    const VoiceId voice = mixer.Start(Level(0.5f, 70), {.loop = true});
    EXPECT_FLOAT_EQ(Render(500), 0.5f);
    mixer.Change(voice, {.volume = 0.5f, .loop = true});
    EXPECT_FLOAT_EQ(Render(500), 0.25f);
    mixer.Change(voice, {.loop = true, .paused = true});
    EXPECT_EQ(Render(500), 0);
    mixer.Change(voice, {.loop = true});
    EXPECT_FLOAT_EQ(Render(500), 0.5f);
    mixer.Stop(voice);
    EXPECT_EQ(Render(500), 0);
    // Ends by itself after 400 of the 500 frames, which covers the natural end as well as Stop.
    mixer.Start(Level(0.5f, 400), {});
    EXPECT_EQ(Render(500), 0);
    EXPECT_LT(largestJump, 0.01f);
}

TEST_F(MixerTest, LengthFollowsSampleRateAndPitchAndSurvivesSuspension) {
    // 3000 frames at half the mixer's rate fill 6000 output frames, and pitch 1.5 shortens that to
    // 4000.
    mixer.Start(Level(0.5f, 3000, Mixer::SampleRate / 2), {.pitch = 1.5f});
    Render(1000);
    mixer.SetSuspended(true);
    EXPECT_EQ(Render(9000), 0);
    mixer.SetSuspended(false);
    Render(9000);
    EXPECT_NEAR(audibleFrames, 4000, 3);
}

TEST_F(MixerTest, VoicesAddUpButNeverPassFullScale) {
    mixer.Start(Level(0.25f, 9000), {});
    mixer.Start(Level(0.5f, 9000), {});
    EXPECT_FLOAT_EQ(Render(500), 0.75f);
    mixer.Start(Level(1, 9000), {});
    // The plain sum would be 1.75, so the output must be held below 1 yet stay close to it.
    EXPECT_GT(Render(500), 0.95f);
    EXPECT_LE(level, 1);
}

TEST(Waveform, DecodesMonoToBothEarsAndRefusesWhatIsNoWav) {
    // The s suffix keeps the embedded zero bytes. The samples are little-endian 16-bit: 0x4000 is
    // 16384 / 32768 = 0.5, and 0x8000 is -1.
    const std::string wav = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0"
                            "data\x04\0\0\0\0\x40\0\x80"s;
    const Waveform waveform = Waveform::FromWav(wav);
    EXPECT_EQ(waveform.sampleRate, 22050);
    EXPECT_EQ(waveform.frames, (std::vector{AudioFrame(0.5f), AudioFrame(-1)}));
    // 30 bytes cut the file off inside its format chunk.
    for (const std::string& bad : {""s, "not a sound"s, wav.substr(0, 30)})
        EXPECT_THROW(Waveform::FromWav(bad), DataError);
}

} // namespace
} // namespace Quorvane
