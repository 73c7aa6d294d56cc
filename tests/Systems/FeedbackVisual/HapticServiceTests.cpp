/*
 * Checks that the haptic switch is saved and announced, and that repeated pulses keep to their
 * intervals. The services under test are built by hand on the booted game's preferences, signal
 * bus and clock, but play into a recorder that turns each call into text.
 */
#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Time/Time.h"
#include "GameSupport/GameTest.h"
#include "Platform/Haptics/Haptics.h"
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"

#include <gmock/gmock.h>

namespace Quorvane::HapticSystem {
namespace {

// Presets are written as their number, an emphasis as "E" and a stop as "Stop", so one string
// shows both what was played and in which order.
struct RecordedHaptics final : Platform::IHaptics {
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void PlayPreset(Platform::HapticPreset preset) override { felt += std::to_string(static_cast<int>(preset)); }
    void PlayEmphasis(float, float) override { felt += "E"; }
    void Stop() override { felt += "Stop"; }

    bool enabled = true;
    std::string felt;
};

class HapticServiceTest : public Testing::GameTest {
protected:
    // Each call builds a new service that shares nothing with the last one but the preferences,
    // the bus and the recorder.
    HapticService Make() { return {Resolve<SaveSystem::IUserPrefs>(), Resolve<SignalBus>(), _haptics, Get<Time>()}; }

    RecordedHaptics _haptics;
};

TEST_F(HapticServiceTest, TheSavedSwitchHoldsFromTheStart) {
    // Written inside the boot callback so that the game's own service finds the value when it
    // starts.
    Boot([&] { Get<Preferences>().SetString("Orbin.HapticService.IsEnabled", "false"); });
    EXPECT_FALSE(Get<Platform::IHaptics>().IsEnabled());

    std::vector<bool> heard;
    const Subscription listening = Resolve<SignalBus>().Subscribe<HapticStatusChangedSignal>(
        [&](const HapticStatusChangedSignal& signal) { heard.push_back(signal.currenStatus); });
    Make().SetIsEnabled(true);
    // A second service is asked, so the answer must have come through the saved value.
    EXPECT_TRUE(Make().IsEnabled());
    Make().SetIsEnabled(false);
    EXPECT_THAT(heard, ::testing::ElementsAre(true, false));
    EXPECT_FALSE(_haptics.enabled);
    EXPECT_EQ(_haptics.felt, "Stop");
}

TEST_F(HapticServiceTest, EachContinuousPulseKeepsItsOwnBeat) {
    Boot();
    HapticService service = Make();
    // Each dot is a frame. An interval of 2.5 frames is first reached on the third call and again
    // on the sixth; one of 1.5 frames on the second, fourth and sixth. Sharing one timer would
    // make the two disturb each other.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        _haptics.felt += ".";
        service.ContinuousHaptic(2.5f / 60, HapticPresetType::HeavyImpact);
        service.ContinuousChangeableHaptic(1.5f / 60, 1);
    }
    EXPECT_EQ(_haptics.felt, "..E.6.E..6E");
}

} // namespace
} // namespace Quorvane::HapticSystem
