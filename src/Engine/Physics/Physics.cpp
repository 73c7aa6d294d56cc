/*
 * Works off the queue of changed colliders before a ray or a step reads the simulation. Rays
 * gather their hits in the caller's buffer. In a step, bodies hand in their velocities, the world
 * advances, and they take back position and velocity; the AfterPhysics phase then shows them
 * blended between their last two positions.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Private/Simulation.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Time/Time.h"

#include <algorithm>

namespace Quorvane {
namespace {

// Keeps the buffer sorted by distance, in whatever order the trace finds the blocks.
class NearestHits final : public Simulation::RayVisitor {
public:
    NearestHits(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, LayerMask layers)
        : _ray(ray), _buffer(buffer), _maxDistance(maxDistance), _layers(layers) {}

    std::span<RaycastHit> Hits() const { return _buffer.first(_count); }

    void Visit(const BlockDescription& block) override {
        if (!_layers.Contains(Layer{static_cast<std::uint8_t>(block.layer)}))
            return;
        const auto crossing = block.box.Cross(_ray);
        // Zero or less means that the origin is in or on the box, or that the box lies behind.
        if (!crossing || crossing->enter <= 0 || crossing->enter > _maxDistance)
            return;
        // Equal distances stay in order of arrival. In a buffer of two with hits at 1 and 3, one
        // at 2 pushes out the 3, and one at 4 finds no place.
        const auto place = std::ranges::upper_bound(Hits(), crossing->enter, {}, &RaycastHit::distance);
        if (place == _buffer.end())
            return;
        // Counted first, so that the shift has the new slot to move into.
        _count = std::min(_count + 1, _buffer.size());
        std::shift_right(place, Hits().end(), 1);
        *place = {block.collider, crossing->enter, _ray.PointAt(crossing->enter), crossing->normal};
    }

private:
    Ray _ray;
    std::span<RaycastHit> _buffer;
    float _maxDistance;
    LayerMask _layers;
    std::size_t _count = 0;
};

} // namespace

Physics::Physics(Runtime& runtime) : _simulation(std::make_unique<Simulation>()) {
    _stepping = runtime.OnPhase(Phase::PhysicsStep, [this] { Step(); });
    _showing = runtime.OnPhase(Phase::AfterPhysics, [this, &time = runtime.GetTime()] {
        for (RigidBody* body : _simulatedBodies)
            body->Show(time.PhysicsBlend());
    });
}

Physics::~Physics() = default;

std::span<RaycastHit> Physics::Raycast(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance,
                                       LayerMask layers) {
    const Ray unitRay{ray.origin, NormalizedOrZero(ray.direction)};
    // Written as a negation so that NaN is turned down too.
    if (!(glm::length(unitRay.direction) > 0 && std::isfinite(glm::length(ray.origin)) && maxDistance > 0))
        return {};
    RefreshColliders();
    NearestHits nearest(unitRay, buffer, maxDistance, layers);
    _simulation->Trace(unitRay, maxDistance, nearest);
    return nearest.Hits();
}

void Physics::SetLayersCollide(Layer first, Layer second, bool collide) {
    _simulation->SetLayersCollide(first.number, second.number, collide);
}

void Physics::RefreshColliders() {
    while (ColliderLink* link = _changedColliders.PopFront())
        link->collider->Refresh();
}

void Physics::Step() {
    RefreshColliders();
    if (_simulatedBodies.empty())
        return;
    // A loop of its own, since the world moves all bodies at once and needs their velocities
    // beforehand.
    for (RigidBody* body : _simulatedBodies)
        body->BeginStep();
    _simulation->Step(Time::PhysicsStep);
    for (RigidBody* body : _simulatedBodies)
        body->EndStep();
}

} // namespace Quorvane
