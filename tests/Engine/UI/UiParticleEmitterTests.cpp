/*
 * Records an emitter's events as a string of marks and compares it with the expected order, then
 * checks where the particles end. The constructor subscribes the marks before a test adds its own
 * listeners, so a mark is written even when a later listener destroys the emitter.
 */
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/UiParticleEmitter.h"
#include "Support/EngineTest.h"

namespace Quorvane {
namespace {

class UiParticleEmitterTest : public Testing::EngineTest {
protected:
    UiParticleEmitterTest() {
        Listen(emitter.Started(), '(');
        Listen(emitter.ParticleFinished(), '.');
        Listen(emitter.FirstParticleFinished(), 'F');
        Listen(emitter.LastParticleFinished(), 'L');
        Listen(emitter.Stopped(), ')');
    }

    void Listen(const Event<>& event, char mark) {
        emitter.Keep(event.Subscribe([this, mark] { heard += mark; }));
    }

    UiParticleEmitter& emitter =
        Spawn(R"({"components": {"Canvas": {}, "UiParticleEmitter": {"burstCount": 3}}})").Require<UiParticleEmitter>();
    std::string heard;
};

TEST_F(UiParticleEmitterTest, RaisesItsEventsInOrder) {
    // A burst of one raises first and last for the same particle; with nothing to emit, the last
    // still comes, but no first.
    for (const auto& [count, events] : {std::pair(3, "(.F..L)"), {1, "(.FL)"}, {-1, "(L)"}}) {
        emitter.SetBurstCount(count);
        emitter.Play();
        RunSeconds(2);
        EXPECT_EQ(std::exchange(heard, ""), events);
    }
}

TEST_F(UiParticleEmitterTest, AListenerMayPlayAgainOrDestroyIt) {
    Subscription listening = emitter.LastParticleFinished().Subscribe([&] {
        emitter.Play();
        // Replaces the subscription whose callback is running. The restart comes before the stop,
        // so no closing mark appears, and the first new particle ends the emitter.
        listening = emitter.ParticleFinished().Subscribe([&] { emitter.Owner().DestroyImmediately(); });
    });
    emitter.Play();
    RunSeconds(4);
    EXPECT_EQ(heard, "(.F..L(.");
}

TEST_F(UiParticleEmitterTest, ParticlesLandOnAnAttractorOfAnotherCanvas) {
    SceneObject& other = *Spawn(R"({"children": [{"name": "Eye", "components": {"Camera": {"orthographic": true}}},
        {"name": "Hud", "components": {"Canvas": {"mode": "Camera", "camera": "Eye"}}}]})")
                              .FindChild("Hud");
    emitter.SetAttractor(&Spawn(R"({"components": {"RectTransform": {"position": [400, 800]}}})", &other));
    emitter.SetLifetime(10, 10);
    emitter.Play();
    RunSeconds(9.96);
    const auto vertices = Get<RenderSystem>().Overlay().Vertices();
    // Three particles of four corners each; without this check an empty list would pass the loop.
    // The attractor at 400, 800 units from the centre lies at 270 + 200 and 480 + 400 pixels.
    ASSERT_EQ(vertices.size(), 12u);
    for (const DrawList::PackedVertex& packed : vertices)
        EXPECT_LT(glm::distance(packed.vertex.position, Vector2(470, 880)), 45);
}

} // namespace
} // namespace Quorvane
