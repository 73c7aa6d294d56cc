/*
 * Plays haptics on recording motors and checks which pulses reach them as time passes.
 */
#include "Platform/Haptics/RumbleHaptics.h"
#include "Support/EngineTest.h"

namespace Quorvane::Platform {
namespace {

struct RecordingMotors final : IRumbleMotors {
    void Run(const RumblePulse& pulse) override { pulses.push_back(pulse); }

    std::vector<RumblePulse> pulses;
};

using RumbleHapticsTest = Testing::EngineTest;

TEST_F(RumbleHapticsTest, APatternPlaysOutUnlessItIsReplacedOrSwitchedOff) {
    auto motors = std::make_unique<RecordingMotors>();
    // Taken before the move; it stays valid because the haptics object keeps the motors alive.
    std::vector<RumblePulse>& pulses = motors->pulses;
    RumbleHaptics haptics(std::move(motors));
    const auto played = [&] {
        RunSeconds(1);
        return std::exchange(pulses, {});
    };

    haptics.PlayPreset(HapticPreset::Success);
    haptics.PlayPreset(HapticPreset::None);
    // The first pulse starts at once, and None neither adds one nor stops the pattern.
    EXPECT_EQ(pulses.size(), 1u);
    const std::vector<RumblePulse> success = played();
    ASSERT_EQ(success.size(), 3u);

    haptics.PlayPreset(HapticPreset::Success);
    // Replaces the two pulses still waiting. The 7 doesn't reach the motors.
    haptics.PlayEmphasis(7, 1);
    EXPECT_EQ(played(), (std::vector<RumblePulse>{success[0], {0, 1, 0.05f}}));

    haptics.PlayPreset(HapticPreset::Success);
    haptics.SetEnabled(false);
    haptics.PlayPreset(HapticPreset::HeavyImpact);
    // Switching off sends an empty pulse, and later presets send nothing.
    EXPECT_EQ(played(), (std::vector<RumblePulse>{success[0], {}}));
}

} // namespace
} // namespace Quorvane::Platform
