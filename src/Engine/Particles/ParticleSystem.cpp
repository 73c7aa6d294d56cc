/*
 * Simulates particles and submits each as a draw item of its own. Tick moves the living ones first
 * and emits afterwards, so a new particle is first drawn where it was born. Play and Stop reach
 * the systems on the object and below it; Stop ends emission but lets living particles run out,
 * and IsPlaying stays true until they have. Particles live in world space and do not follow the
 * object once emitted.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/MeshBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"

#include <algorithm>

namespace Quorvane {

namespace {

/// Whatever the data asks for, a frame's work stays bounded.
constexpr int ParticleLimit = 10'000;
// A looping effect with no duration would use up no time in EmitFor and never leave its loop.
constexpr float ShortestCycle = 0.01f;

// Blends between the two nearest keys. Keys 0, 1, 0 at a life of 0.25 give place 0.5, halfway
// between the first two: 0.5. At the end of life the last key is blended with itself.
float FactorAt(const std::vector<float>& keys, float life) {
    if (keys.empty())
        return 1;
    const float place = Clamp01(life) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys.at(before), keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

/// Evenly spread over the cap around Forward.
Vector3 RandomDirection(Random& random, float spread) {
    // Equal steps along the axis of a sphere cut off equal areas, so an even draw here does not
    // crowd the middle. A spread of 0 gives Forward, 180 the whole sphere.
    const float along = Lerp(1.0f, std::cos(glm::radians(spread)), random.Value());
    const float around = random.Value() * glm::two_pi<float>();
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return {across * std::cos(around), across * std::sin(around), along};
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>())
        if (system->IsActiveAndEnabled())
            system->Rewind();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return IsAnyPlaying(Owner());
}

// Gives each particle room for its largest size at any rotation. Blending between keys cannot
// exceed the largest key, and reach is the farthest that the shape gets from its own origin: about
// 0.71 for the square.
Bounds ParticleSystem::WorldBounds() const {
    float growth = _effect.sizeOverLife.empty() ? 1 : 0;
    for (const float factor : _effect.sizeOverLife)
        growth = std::max(growth, std::abs(factor));
    const Bounds shape = _effect.mesh ? _effect.mesh->LocalBounds() : Bounds{.extents = {0.5f, 0.5f, 0}};
    const float reach = growth * glm::length(glm::abs(shape.center) + shape.extents);

    // Starts at a particle, because the object itself may have moved far from them all. With none,
    // the box is a point at the object.
    Bounds bounds{.center = _particles.empty() ? Owner().Position() : _particles[0].position};
    for (const Particle& particle : _particles)
        bounds.Encapsulate({particle.position, Vector3(std::abs(particle.size) * reach)});
    return bounds;
}

void ParticleSystem::Tick() {
    const float seconds = Runtime::Current().GetTime().Delta();
    Move(seconds);
    EmitFor(seconds);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!_square)
        _square = std::make_shared<MeshData>(MeshBuilder().AddQuad({1, 1}).Data());
    if (_effect.playOnEnable)
        Rewind();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Submit(FrameBuilder& builder, DrawItem item) const {
    const Material* material = _effect.material.get();
    item.state.mesh = _effect.mesh ? _effect.mesh->SharedData() : _square;
    item.state.surface =
        material ? material->GetSurface() : Surface{.blend = BlendMode::Transparent, .lit = false, .twoSided = true};
    // With one box for all, nothing is sorted in between them.
    item.bounds = WorldBounds();

    const Quaternion facing = _effect.tumble ? NoRotation : LookRotation(builder.View().forward, builder.View().up);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Quaternion rotation = facing * glm::angleAxis(glm::radians(particle.angle), particle.axis);
        // Rotation and uniform scale fill the upper 3 by 3 part; the next line puts the position
        // in the last column.
        item.localToWorld = Matrix4(glm::mat3_cast(rotation) * (particle.size * FactorAt(_effect.sizeOverLife, life)));
        item.localToWorld[3] = {particle.position, 1};
        item.color = material ? particle.color * material->GetColor() : particle.color;
        item.color.a *= FactorAt(_effect.alphaOverLife, life);
        builder.Add(item);
    }
}

bool ParticleSystem::IsAnyPlaying(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
        if (system && (system->_emitting || !system->_particles.empty()))
            return true;
    }
    return std::ranges::any_of(object.Children(), [](const auto& child) { return IsAnyPlaying(*child); });
}

// Starts the cycle anew and leaves living particles alone.
void ParticleSystem::Rewind() {
    _emitting = true;
    _cycleTime = 0;
    _owed = 0;
}

void ParticleSystem::Move(float seconds) {
    // An exponential keeps the same share however the time is cut into frames: a drag of 2 over
    // half a second leaves about 0.37 of the speed.
    const float kept = std::exp(-_effect.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + Directions::Down * _effect.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    const float duration = std::max(ShortestCycle, _effect.duration);
    // One frame can span several cycles. With a duration of 1, a cycle time of 0.9 and 0.3 seconds
    // to go, a looping effect spends 0.1 on the old cycle and 0.2 on the next.
    while (_emitting && seconds > 0) {
        const float left = std::max(duration - _cycleTime, 0.0f);
        const float step = std::min(seconds, left);
        const bool endsCycle = seconds >= left;
        // A step includes its start but not its end, so a burst on the border of two frames fires
        // once. The last step of a cycle includes its end, or a burst at exactly the duration
        // would be lost.
        for (const ParticleEffect::Burst& burst : _effect.bursts)
            if (burst.time >= _cycleTime && (endsCycle ? burst.time <= duration : burst.time < _cycleTime + step))
                Emit(burst.count);
        // Fractions carry over: at 10 a second, a step of 0.25 owes 2.5, emits 2 and keeps 0.5, so
        // the next one emits 3.
        Emit(SaturatingCast<int>(_owed += _effect.rate * step));
        _owed -= std::floor(_owed);

        seconds -= step;
        _cycleTime = endsCycle ? 0 : _cycleTime + step;
        _emitting = !endsCycle || _effect.loop;
    }
}

// Particles beyond the limit are dropped, not put off until there is room.
void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(_particles) < std::min(_effect.maxParticles, ParticleLimit); --count)
        _particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Random& random = Random::Shared();
    const auto draw = [&](ParticleEffect::Range range) { return Lerp(range.x, range.y, random.Value()); };

    Particle particle;
    const Vector3 inArea{random.Value(), random.Value(), random.Value()};
    particle.position = Owner().TransformPoint((inArea - 0.5f) * _effect.area);
    particle.velocity = Owner().Rotation() * RandomDirection(random, _effect.spread);
    particle.velocity *= draw(_effect.speed);
    if (_effect.tumble)
        particle.axis = RandomDirection(random, 180);
    particle.spin = draw(_effect.spin);
    // Either way round, a spin drawn from 90 to 180 can also become -180 to -90. Particles that do
    // not spin get no random angle.
    if (particle.spin != 0) {
        particle.spin *= random.Value() < 0.5f ? -1 : 1;
        particle.angle = random.Range(0.0f, 360.0f);
    }
    particle.size = draw(_effect.size);
    particle.lifetime = draw(_effect.lifetime);
    if (!_effect.colors.empty())
        particle.color = _effect.colors[random.Range(0, static_cast<int>(_effect.colors.size()))];
    return particle;
}

} // namespace Quorvane
