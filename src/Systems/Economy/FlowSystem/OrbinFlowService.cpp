/*
 * Runs icon flights on pooled panels. The service takes a particle from the pool, wraps the
 * completion callback so that the panel goes back afterwards, and starts the flight. The pool
 * reuses waiting panels and creates one only when none is left.
 */
#include "Systems/Economy/FlowSystem/OrbinFlowService.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/UiParticleEmitter.h"

namespace Quorvane::FlowSystem {

void OrbinFlowParticle::StartFlow(OrbinFlowData data) {
    UiParticleEmitter& emitter = *_emitter;
    emitter.SetTexture(data.icon ? data.icon->GetTexture() : nullptr);
    emitter.SetAttractor(data.target.Get());
    emitter.Owner().SetPosition(data.startPos);
    emitter.SetStartSize(data.size);
    emitter.SetBurstCount(data.particleCount);
    emitter.SetLifetime(data.lifeTime.x, data.lifeTime.y);
    emitter.SetDuration(data.duration);
    emitter.SetTrails(data.trail);

    // Dropped before new ones are added, or a reused panel would also call back to its previous
    // flight.
    _callbacks.clear();
    // Empty callbacks are not subscribed. All listening is set up before Play, so that the start
    // is heard too.
    const auto listen = [this](const Event<>& event, std::function<void()>& callback) {
        if (callback)
            _callbacks.push_back(event.Subscribe(std::move(callback)));
    };
    listen(emitter.ParticleFinished(), data.onPieceReached);
    listen(emitter.LastParticleFinished(), data.onFlowCompleted);
    listen(emitter.FirstParticleFinished(), data.onFirstParticleFinish);
    listen(emitter.Started(), data.onStart);
    listen(emitter.Stopped(), data.onStop);
    emitter.Play();
}

void OrbinFlowParticle::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("emitter", _emitter);
}

// Panels destroyed while they waited are removed first, so the front of the queue can be
// dereferenced.
IOrbinFlowParticle& OrbinFlowPool::Spawn() {
    std::erase(_poolQueue, nullptr);
    if (_poolQueue.empty())
        return _panelService.Create<OrbinFlowParticle>();
    IOrbinFlowParticle& particle = *_poolQueue.front();
    _poolQueue.pop_front();
    particle.Panel().AppearAsync().Detach();
    return particle;
}

// Up to five panels wait in the queue. With five already there, a sixth is hidden and destroyed
// instead.
Task<> OrbinFlowPool::Despawn(Handle<IOrbinFlowParticle> item) {
    if (_poolQueue.size() < PoolLimit) {
        _poolQueue.push_back(item);
        co_return;
    }
    co_await item->Panel().DisappearAsync();
    // Checked again because the panel may have been destroyed during the wait.
    if (item)
        item->Panel().GetObject().Destroy();
}

// The wrapper is set even if the caller gave no completion callback, so the panel still returns to
// the pool. The caller's callback runs before the panel can be reused.
void OrbinFlowService::GenerateFlow(OrbinFlowData data) {
    IOrbinFlowParticle& particle = _pool.Spawn();
    data.onFlowCompleted = [this, &particle, completed = std::move(data.onFlowCompleted)] {
        if (completed)
            completed();
        _pool.Despawn(&particle).Detach();
    };
    particle.StartFlow(std::move(data));
}

} // namespace Quorvane::FlowSystem
