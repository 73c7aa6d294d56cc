/*
 * Boots a test engine and checks the sound service by what can be seen from outside: the sources
 * it hands out, the idle count of its pool, the signal it sends and the preference it writes. Most
 * tests replace the settings with a single record through BootWith, start sounds with Play and
 * move time with RunSeconds. The tests on names and clips call Boot alone, so they see the
 * settings asset as it is loaded. Time moves only when a test runs it, so the waits between plays
 * decide each outcome.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Preferences/Preferences.h"
#include "GameSupport/GameTest.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"

namespace Quorvane::SoundSystem {
namespace {

AssetRef<AudioClip> OneSecond() {
    // 8000 frames at a rate of 8000 last one second, so a wait of 1.1 seconds outlasts the clip.
    return std::make_shared<AudioClip>(Waveform{std::vector<AudioFrame>(8000), 8000});
}

class SoundServiceTest : public Testing::GameTest {
protected:
    void BootWith(SoundData data) {
        data.name = "Test";
        // Load gives access to the shared settings asset, so assigning through it replaces the
        // whole list that the service reads.
        Boot([&] { Engine().Assets().Load<SoundServiceSettings>("services/Sounds.json")->allSoundData = {data}; });
    }

    ISoundService& Sounds() { return Resolve<ISoundService>(); }

    Handle<AudioSource> Play() {
        Handle<SoundComponent> component;
        // The record is named "Test", so every test that plays through here also relies on names
        // matching whatever their case.
        Sounds().Play("tEST", component);
        return component ? &component->GetAudioSource() : nullptr;
    }

    std::size_t Idle() { return Resolve<SoundComponentPool>().IdleCount(); }
};

TEST_F(SoundServiceTest, EveryNameThatTheGamePlaysHasARecord) {
    Boot();
    using namespace SoundType;
    for (const char* name :
         {ShapeHold, ShapeRelease, SwapCoin, LidAppear, LidClose, OpenGate, ShapePasses, GateCoin, Confetti, Lose,
          "ButtonDown", "ButtonUp", "ButtonEnabled", "ButtonDisabled", "ButtonInactive"})
        EXPECT_TRUE(Sounds().Play(name)) << name;
    // An unknown name throws, whereas a refused play just returns false.
    EXPECT_THROW(Sounds().Play("Unknown"), DataError);
    RunSeconds(5);
    // Fifteen sounds were started at once. When they have ended, the pool keeps MaxIdle of them
    // and no more.
    EXPECT_EQ(Idle(), SoundComponentPool::MaxIdle);
}

TEST_F(SoundServiceTest, EveryRecordHasAClipThatCanBeHeard) {
    Boot();
    const auto settings = Engine().Assets().Load<SoundServiceSettings>("services/Sounds.json");
    ASSERT_FALSE(settings->allSoundData.empty());
    for (const SoundData& data : settings->allSoundData) {
        SCOPED_TRACE(data.name);
        ASSERT_TRUE(data.clip);
        float peak = 0;
        for (const AudioFrame frame : data.clip->GetWaveform()->frames)
            peak = std::max(peak, std::abs(frame.x));
        EXPECT_GT(peak, 0.05f);
    }
}

TEST_F(SoundServiceTest, TheThrottleCountsFromTheLastAcceptedPlay) {
    BootWith({.playThreshold = 0.5f});
    // The plays come at 0, 0.3 and 0.6 seconds. The last is only 0.3 after the refused one but 0.6
    // after the accepted one, so it passes only if a refusal leaves the clock alone.
    for (const bool plays : {true, false, true}) {
        EXPECT_EQ(static_cast<bool>(Play()), plays);
        RunSeconds(0.3);
    }
    Sounds().ResetPlayTimes();
    EXPECT_TRUE(Play());
}

TEST_F(SoundServiceTest, QuickRepeatsRiseUntilASecondOfSilence) {
    BootWith({.increasePitch = true, .increasePitchVolume = 0.1f, .pitchRange = {1, 1.3f}});
    // Each play 0.6 seconds after the last adds 0.1, until the upper end of pitchRange holds the
    // fifth at 1.3.
    for (const float pitch : {1.0f, 1.1f, 1.2f, 1.3f, 1.3f}) {
        EXPECT_FLOAT_EQ(Play()->Pitch(), pitch);
        RunSeconds(0.6);
    }
    // Together with the 0.6 seconds of the loop this makes 1.1 seconds of silence.
    RunSeconds(0.5);
    EXPECT_EQ(Play()->Pitch(), 1);
}

TEST_F(SoundServiceTest, ARandomClipDiffersFromTheLastUnlessItIsTheOnlyOne) {
    for (const std::vector<AssetRef<AudioClip>>& clips : {std::vector{OneSecond()}, {OneSecond(), OneSecond()}}) {
        BootWith({.randomClip = true, .clips = clips});
        AssetRef<AudioClip> last = Play()->Clip();
        for (int i = 0; i < 8; ++i) {
            RunSeconds(1.1);
            const auto source = Play();
            EXPECT_TRUE(source->IsPlaying());
            // The exchange yields the previous clip and stores the new one. Clips are compared by
            // pointer, so two made by OneSecond differ although their contents are equal.
            EXPECT_EQ(std::exchange(last, source->Clip()) == source->Clip(), clips.size() == 1);
        }
    }
}

TEST_F(SoundServiceTest, APausedSoundStaysInUseAndResumes) {
    BootWith({.clip = OneSecond()});
    const auto source = Play();
    Sounds().PauseAll();
    // Twice the length of the clip: a sound that was still running would be back in the pool by
    // now.
    RunSeconds(2);
    EXPECT_EQ(Idle(), 0u);
    Sounds().UnPauseAll();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(1.1);
    EXPECT_EQ(Idle(), 1u);
}

TEST_F(SoundServiceTest, SwitchingOffStopsEverythingAndIsSaved) {
    BootWith({.clip = OneSecond(), .loop = true});
    std::optional<bool> heard;
    const Subscription listening = Resolve<SignalBus>().Subscribe<SoundStatusChangedSignal>(
        [&](const SoundStatusChangedSignal& signal) { heard = signal.currentStatus; });
    Play();
    Sounds().PauseAll();
    Play();
    Sounds().SetIsSoundEnabled(false);
    RunFrames();

    // Both sounds loop and would never end by themselves, so only switching off can have returned
    // them, the paused one included.
    EXPECT_EQ(Idle(), 2u);
    // An empty optional is not equal to false, so this also proves that the signal was sent.
    EXPECT_EQ(heard, false);
    EXPECT_EQ(Get<Preferences>().GetString("Orbin.SoundService.IsSoundEnabled"), "false");
    EXPECT_FALSE(Play());
    EXPECT_TRUE(Sounds().Play("Test", 1, {}).IsDone());
}

TEST_F(SoundServiceTest, ADelayedPlayWaitsAndCanBeCalledOff) {
    BootWith({.clip = OneSecond()});
    const CancellationSource source;
    const Task<> kept = Sounds().Play("Test", 0.5f, {});
    const Task<> calledOff = Sounds().Play("Test", 0.5f, source.Token());
    source.Cancel();
    // A delayed play that is called off ends as a success, not with CancelledError.
    EXPECT_TRUE(calledOff.HasSucceeded());
    EXPECT_FALSE(kept.IsDone());
    RunSeconds(2);
    // Half a second of delay and one of sound fit into the two seconds. One idle source means that
    // the cancelled play never took one.
    EXPECT_EQ(Idle(), 1u);
}

} // namespace
} // namespace Quorvane::SoundSystem
