/*
 * Plays pooled particle effects by id. ParticleService finds the settings record, takes a
 * component from that id's pool and starts it. The component's coroutine then places the effect,
 * calls Begin, waits for the particles to stop, and calls End.
 */
#include "Systems/FeedbackVisual/ParticleSystem/ParticleService.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Tasks/Waits.h"

namespace Quorvane::Particles {

void ParticleData::Describe(Fields& fields) {
    fields.Add("id", id).Add("particle", particle);
}

ParticleSystem& ParticleComponent::GetParticleSystem() const {
    return Owner().Require<ParticleSystem>();
}

bool ParticleComponent::IsPlaying() const {
    return GetParticleSystem().IsPlaying();
}

void ParticleComponent::Play(std::optional<PlayParticleData> playData, Callback onComplete) {
    PlayAsync(playData, std::move(onComplete)).Detach();
}

Task<> ParticleComponent::PlayAsync(std::optional<PlayParticleData> playData, Callback onComplete) {
    if (playData)
        Owner().SetPosition(playData->position);
    Begin();
    GetParticleSystem().Play();
    if (GetParticleSystem().Loops())
        co_return;
    // A looping effect has returned by now, so it reaches neither the callback nor End. The
    // callback runs before End, while the effect is still in use.
    co_await WaitUntil([this] { return !IsPlaying(); });
    if (onComplete)
        onComplete(*this);
    End();
}

ParticleComponent& ParticleService::Play(std::string_view id, std::optional<PlayParticleData> playData) {
    ParticleComponent& effect = Get(id);
    effect.Play(playData);
    return effect;
}

ParticleComponent& ParticleService::Get(std::string_view id) {
    const ParticleData& data = _settings.GetData(id);
    // Each id has its own parent object, made when first needed: "TestRed" goes under "Particles
    // TestRed".
    return _pools.Get(data.id, data.particle, _scene, [&]() -> SceneObject& {
        Handle<SceneObject>& parent = _parents[data.id];
        if (!parent)
            parent = &_scene.CreateObject("Particles " + data.id);
        return *parent;
    });
}

} // namespace Quorvane::Particles
