/*
 * Spawns particle systems from JSON, lets simulated time pass and compares the particles with the
 * authored numbers. It covers emission at short and long frames, how long an effect with children
 * counts as playing, motion in world space and the draws of a shipped effect. A system emits after
 * Play, or by itself with playOnEnable.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

class Particles : public Testing::EngineTest {
protected:
    ParticleSystem& SpawnSystem(std::string_view fields) {
        // Doubled braces come out as single ones; the innermost pair takes the fields.
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
            .Require<ParticleSystem>();
    }
};

TEST_F(Particles, EmitWhatIsAuthoredAtAnyFrameLength) {
    // At 60 frames a second each run lasts 3 seconds. A loop of 0.4 starts at 0, 0.4 and so on up
    // to 2.8, which makes 8 bursts of 2, or 16. The burst at time 2 never comes, as that system
    // has ended by then.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"("bursts": [{"count": 3}, {"time": 0.5, "count": 4}, {"time": 1, "count": 5}, {"time": 2, "count": 9}])",
         12},
        {R"("rate": 10.5)", 10},
        {R"("loop": true, "duration": 0.4, "bursts": [{"count": 2}])", 16},
        {R"("loop": true, "duration": 0, "rate": 1e30, "maxParticles": 7)", 7},
        {R"("duration": -1, "rate": -5, "bursts": [{"count": -1}])", 0},
    };
    for (const int timeScale : {1, 30}) {
        // At scale 30 one frame covers half a second, longer than the whole 0.4 loop, and must
        // still emit the same number.
        Get<Time>().SetScale(timeScale);
        for (const auto& [fields, count] : cases) {
            // The long lifetime keeps every particle alive, so the size equals the number emitted.
            ParticleSystem& system = SpawnSystem(fmt::format(R"("lifetime": 100, {})", fields));
            system.Play();
            RunFrames(180 / timeScale);
            EXPECT_EQ(system.Particles().size(), count) << fields << " at time scale " << timeScale;
        }
    }
}

TEST_F(Particles, AnEffectPlaysUntilTheLastParticleOfItsChildrenHasDied) {
    auto& system = Spawn(R"({
        "components": {"ParticleSystem": {"duration": 0.1}},
        "children": [{"components": {"ParticleSystem": {"duration": 0.1, "bursts": [{"count": 1}], "lifetime": 1}}}]
    })")
                       .Require<ParticleSystem>();
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    // The parent is long done after 0.1 seconds and has no particles; the child's single one,
    // which lives for 1 second, keeps the effect playing.
    RunSeconds(0.9);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    RunFrames(2);
    system.Owner().SetActive(false);
    // Play on an inactive object must not start anything.
    system.Play();
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, ParticlesFallInTheWorldAndOutliveAStop) {
    ParticleSystem& system = SpawnSystem(
        R"("playOnEnable": true, "loop": true, "bursts": [{"count": 1}], "lifetime": 3, "spread": 0, "speed": 2, "gravity": 10)");
    RunFrames();
    system.Stop();
    system.Owner().SetPosition({50, 0, 0});
    RunSeconds(2);
    ASSERT_EQ(system.Particles().size(), 1u);
    // After 2 seconds: 2 * 2 = 4 forward and 10 * 2 * 2 / 2 = 20 down. The x of 0 shows that
    // moving the owner did not carry the particle along.
    EXPECT_LT(glm::distance(system.Particles()[0].position, {0, -20, 4}), 0.2f);
}

TEST_F(Particles, TheShippedConfettiCostsOneDrawForEachSystemAndEnds) {
    Spawn(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    auto& confetti = Spawn(R"({"template": "rendering/Confetti.json"})").Require<ParticleSystem>();
    confetti.Play();
    RunSeconds(0.3);
    EXPECT_EQ(Get<RenderSystem>().Gather().transparent.size(), 2u);
    EXPECT_TRUE(RunUntil([&] { return !confetti.IsPlaying(); }, 3));
}

} // namespace
} // namespace Quorvane
