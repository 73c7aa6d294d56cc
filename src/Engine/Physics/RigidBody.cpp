/*
 * Carries a scene object through the simulation and back. Velocity and the last two simulated
 * positions are kept here, so the SimulatedBody can be dropped and rebuilt when shape, locks or
 * place change. BeginStep prepares and drives it, EndStep reads it, and Show places the object,
 * remembering where in _shown to tell a move from outside.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Private/Simulation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"

namespace Quorvane {

void RigidBody::AxisLocks::Describe(Fields& fields) {
    fields.Add("x", x).Add("y", y).Add("z", z);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    SetSimulated(IsActiveAndEnabled() && !kinematic);
}

void RigidBody::SetLocks(AxisLocks locks) {
    _locks = locks;
    // The free axes are fixed when a body is made, so the next BeginStep has to make a new one.
    _body.reset();
}

Vector3 RigidBody::Position() const {
    const Vector3 place = Owner().Position();
    return _simulated && place == _shown ? _current : place;
}

void RigidBody::AddForce(Vector3 force) {
    if (_simulated && std::isfinite(glm::length(force)))
        _force += force;
}

void RigidBody::Describe(Fields& fields) {
    fields.Add("isKinematic", _kinematic).Add("mass", _mass).Add("drag", _drag);
    fields.Add("maxSpeed", _maxSpeed).Add("locks", _locks);
}

void RigidBody::Inject(Injector& injector) {
    injector.Fill(_physics);
}

void RigidBody::SetSimulated(bool simulated) {
    if (simulated == _simulated)
        return;
    if (simulated) {
        _previous = _current = _shown = Owner().Position();
        _physics->_simulatedBodies.push_back(this);
    } else {
        Show(1);
        std::erase(_physics->_simulatedBodies, this);
        // JoinBody takes the collider out of _colliders, which ends the loop.
        while (!_colliders.empty())
            _colliders.back()->JoinBody(nullptr);
        _body.reset();
    }
    _simulated = simulated;
    _force = _velocity = Vector3(0);
    for (BoxCollider* collider : Owner().FindAllInChildren<BoxCollider>())
        collider->MarkChanged();
}

void RigidBody::FollowTeleport() {
    if (Owner().Position() == _shown)
        return;
    // Both ends of the blend move, or Show would slide the object across the jump.
    _previous = _current = _shown = Owner().Position();
    _body.reset();
}

void RigidBody::UpdateShape(float mass, Vector3 freeAxes) {
    _parts.clear();
    // Blocks stand where the object is shown, so offsets are from _shown: with _shown at 1.5 and
    // _current at 2, a block at 2.5 has offset 1 and is simulated at 3.
    for (const BoxCollider* collider : _colliders)
        _parts.emplace_back(collider->_block->Description()).box.center -= _shown;
    if (_body && _body->IsMadeOf(_parts))
        return;
    _body.reset();
    if (OrientedBox{_current}.IsComputable())
        _body = std::make_unique<SimulatedBody>(*_physics->_simulation, _current, _parts, mass, freeAxes);
}

void RigidBody::BeginStep() {
    constexpr float LeastMass = 0.001f;
    const float mass = std::fmax(_mass, LeastMass);
    const Vector3 freeAxes(!_locks.x, !_locks.y, !_locks.z);
    FollowTeleport();
    UpdateShape(mass, freeAxes);

    const Vector3 push = std::exchange(_force, Vector3(0)) * (Time::PhysicsStep / mass);
    // Dividing lets strong drag slow the body but not turn it back: when drag times step is 2, a
    // third of the velocity is left.
    Vector3 velocity = (_velocity + push) * freeAxes / (1 + std::fmax(_drag, 0.0f) * Time::PhysicsStep);
    const float cap = std::fmax(_maxSpeed, 0.0f);
    if (const float speed = glm::length(velocity); speed > cap)
        velocity *= cap / speed;
    if (_body)
        _body->SetVelocity(velocity);
}

void RigidBody::EndStep() {
    if (!_body)
        return;
    _previous = std::exchange(_current, _body->Position());
    // Read back so that speed lost in a collision stays lost.
    _velocity = _body->Velocity();
}

void RigidBody::Show(float blend) {
    // Comes first, or a place set from outside would be overwritten.
    FollowTeleport();
    Owner().SetPosition(Lerp(_previous, _current, blend));
    // Read back, since the way through the parent's transform rounds.
    _shown = Owner().Position();
}

} // namespace Quorvane
