/*
 * Checks when an AudioSource stops playing and how loud it is heard inside a running engine. The
 * fixture spawns a source whose output group is at half volume and gives it a short steady clip.
 * The first test only steps engine time, while the second hands the engine a fake device and pulls
 * frames from its mixer by hand. The changes in that second test build on one another, so their
 * order matters.
 */
#include "Engine/Application/Application.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

namespace Quorvane {
namespace {

struct FakeDevice final : IAudioDevice {
    bool Open(Mixer& source) override {
        mixer = &source;
        ++opened;
        return true;
    }
    void Close() override { mixer = nullptr; }

    // Returns the last of 512 frames, so a gradual volume change has time to settle first. The
    // device must be open, since Close clears the mixer.
    float Level() const {
        std::array<AudioFrame, 512> output;
        mixer->Render(output);
        return output.back().x;
    }

    Mixer* mixer = nullptr;
    int opened = 0;
};

class AudioSourceTest : public Testing::EngineTest {
protected:
    AudioSourceTest() {
        // 8000 frames at 8000 per second make a clip of exactly one second at pitch 1.
        source.SetClip(std::make_shared<AudioClip>(Waveform{std::vector(8000, AudioFrame(0.5f)), 8000}));
    }

    // Brackets the end from both sides: for 1 second, the source must still play at 0.95 and have
    // stopped by 1.05.
    bool EndsIn(double seconds) {
        RunSeconds(seconds - 0.05);
        const bool lasted = source.IsPlaying();
        RunSeconds(0.1);
        return lasted && !source.IsPlaying();
    }

    AudioSource& source =
        Spawn(R"({"components": {"AudioSource": {"outputGroup": {"volume": 0.5}}}})").Require<AudioSource>();
};

TEST_F(AudioSourceTest, EndsOnTimeWithoutADevice) {
    // With scaled time frozen, the clip can only end on time if playback ignores the time scale.
    Get<Time>().SetScale(0);
    source.Play();
    EXPECT_TRUE(EndsIn(1));
    source.SetLoop(true);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying()) << "What has ended stays ended.";

    source.Play();
    // Two and a half loops leave the position at 0.5 seconds. Neither pause uses up any clip, so
    // the remaining half at pitch 2 lasts 0.25 seconds.
    RunSeconds(2.5);
    source.SetLoop(false);
    source.Pause();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPaused() && !source.IsPlaying());
    source.UnPause();
    Get<Application>().SetPaused(true);
    RunSeconds(2);
    Get<Application>().SetPaused(false);
    source.SetPitch(2);
    EXPECT_TRUE(EndsIn(0.25));
}

TEST_F(AudioSourceTest, IsHeardThroughItsGroupAndAcrossAReset) {
    auto owned = std::make_unique<FakeDevice>();
    const FakeDevice& device = *owned;
    Get<Audio>().SetDevice(std::move(owned));
    // Each level is sample times group times source volume: 0.5 * 0.5 = 0.25, and 0.125 once the
    // source is at 0.5.
    const std::pair<std::function<void()>, float> changes[] = {
        {[&] { source.Play(); }, 0.25f},
        {[&] { source.SetVolume(0.5f); }, 0.125f},
        {[&] { source.SetMute(true); }, 0},
        {[&] { source.SetMute(false); }, 0.125f},
        {[&] { source.Pause(); }, 0},
        {[&] { source.UnPause(); }, 0.125f},
        {[&] { Get<Application>().SetPaused(true); }, 0},
        {[&] { Get<Application>().SetPaused(false); }, 0.125f},
        {[&] { Get<Audio>().Reset(); }, 0.125f},
        {[&] { source.Owner().DestroyImmediately(); }, 0},
    };
    for (int index = 0; const auto& [change, level] : changes) {
        change();
        EXPECT_FLOAT_EQ(device.Level(), level) << "after change " << index++;
    }
    EXPECT_EQ(device.opened, 2);
}

} // namespace
} // namespace Quorvane
