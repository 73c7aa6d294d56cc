// Throws a burst of pictures out from its object and draws them to an attractor, on which each lands just as its
// life ends. The attractor may move, and may be on another canvas. Runs on game time.
//
// A listener of any of the events may play the emitter again, stop it or destroy it.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Graphic.h"

namespace Quorvane {

class UiParticleEmitter final : public Graphic, public ITickable {
public:
    UiParticleEmitter() : Graphic(false) {}

    /// Without one, the particles are discs.
    void SetTexture(AssetRef<Texture> texture) { _texture = std::move(texture); }
    /// Without one, they fade where they come to rest.
    void SetAttractor(SceneObject* target) { _attractor = target; }
    void SetStartSize(Vector2 size) { _startSize = size; }
    /// At most 10,000 are emitted.
    void SetBurstCount(int count) { _burstCount = count; }
    /// Seconds; each particle's life lies between the two.
    void SetLifetime(float min, float max) { _lifetime = {min, max}; }
    /// The emitter stops when this many seconds have passed and no particle is left.
    void SetDuration(float seconds) { _duration = seconds; }
    void SetTrails(bool trails) { _trails = trails; }

    /// Drops whatever is in flight, without events, and emits the burst.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

    const Event<>& Started() const { return _started; }
    const Event<>& ParticleFinished() const { return _particleFinished; }
    /// These two follow that particle's ParticleFinished. A burst of none raises only the second.
    const Event<>& FirstParticleFinished() const { return _firstParticleFinished; }
    const Event<>& LastParticleFinished() const { return _lastParticleFinished; }
    const Event<>& Stopped() const { return _stopped; }

    void Tick() override;
    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    struct Particle {
        Vector2 thrownTo;
        float life;
    };

    /// False when a listener has ended this run.
    bool Announce(Event<>& event);
    std::optional<Vector2> AttractorPoint() const;
    void PaintParticle(Painter& painter, Vector2 center, float scale, float alpha) const;

    AssetRef<Texture> _texture;
    Handle<SceneObject> _attractor;
    Vector2 _startSize{80};
    int _burstCount = 10;
    Vector2 _lifetime{0.8f, 1.2f};
    float _duration = 1;
    float _spread = 260; // How far the burst reaches, in local units.
    bool _trails = false;

    std::vector<Particle> _particles; // The next to finish is the last.
    float _age = 0;
    bool _playing = false;
    bool _anyFinished = false;
    bool _allFinished = false;
    std::uint64_t _run = 0;
    Event<> _started;
    Event<> _particleFinished;
    Event<> _firstParticleFinished;
    Event<> _lastParticleFinished;
    Event<> _stopped;
};

} // namespace Quorvane
