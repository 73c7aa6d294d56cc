// Emits particles into the world from its object, moves them and draws them, all in one draw.
//
// Its fields in data are those of ParticleEffect. Playing, stopping and asking include the systems on the active
// objects below it. A system that is disabled stops and loses its particles.
#pragma once

#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Renderer.h"

namespace Quorvane {

class ParticleSystem final : public Renderer, public ITickable {
public:
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        Vector3 axis = Directions::Forward;
        float angle = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    ParticleEffect& Effect() { return _effect; }
    bool Loops() const { return _effect.loop; }

    /// Starts emitting from the beginning. Particles of an earlier play live on.
    void Play();
    /// Ends the emission and lets the particles live out their lives.
    void Stop();
    /// While more is to be emitted or a particle lives.
    bool IsPlaying() const;

    /// This system's own.
    std::span<const Particle> Particles() const { return _particles; }

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override { _effect.Describe(fields); }
    void Tick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(FrameBuilder& builder, DrawItem item) const override;

    static bool IsAnyPlaying(const SceneObject& object);
    void Rewind();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Particle NewParticle() const;

    ParticleEffect _effect;
    std::vector<Particle> _particles;
    std::shared_ptr<const MeshData> _square;
    bool _emitting = false;
    float _cycleTime = 0;
    float _owed = 0; // The fraction of a particle that the rate has built up.
};

} // namespace Quorvane
