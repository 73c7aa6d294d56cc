/*
 * Runs a 2D physics step whenever the runtime reaches its physics phase: moves made in the scene
 * go into the Box2D world, outdated shapes are rebuilt, the world steps, and the results go back
 * to the objects.
 */
#include "Engine/Physics2D/Physics2D.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Time/Time.h"

#include <box2d/box2d.h>

namespace Quorvane {

Physics2D::Physics2D(Runtime& runtime)
    : _world(std::make_unique<b2World>(b2Vec2(0, -Gravity))),
      _stepping(runtime.OnPhase(Phase::PhysicsStep, [this] { Step(); })) {}

Physics2D::~Physics2D() = default;

void Physics2D::Step() {
    // Without a body nothing can move, so colliders stay unattached until there is one.
    if (_bodies.empty())
        return;
    for (Rigidbody2D* body : _bodies)
        body->FollowObject();
    for (PolygonCollider2D* collider : _colliders)
        collider->Refresh();

    constexpr int VelocityIterations = 8;
    constexpr int PositionIterations = 3;
    _world->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);
    for (Rigidbody2D* body : _bodies)
        body->MoveObject();
}

} // namespace Quorvane
