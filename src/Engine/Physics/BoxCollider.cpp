/*
 * Keeps a collider's block in the simulation in line with its component. Setters and scene events
 * only queue the collider through its link; Refresh later turns its current state into a block and
 * a place in a simulated body. Disabling takes both away at once.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Physics/Private/Simulation.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

BoxCollider::BoxCollider() = default;
BoxCollider::~BoxCollider() = default;

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    MarkChanged();
}

void BoxCollider::SetRounding(float radius) {
    _rounding = radius;
    MarkChanged();
}

void BoxCollider::SetTrigger(bool trigger) {
    _trigger = trigger;
    MarkChanged();
}

// The absolute value keeps extents positive under mirroring: size 2 at scale -3 gives an extent of
// 3.
OrientedBox BoxCollider::WorldBox() const {
    return {Owner().TransformPoint(_center), Owner().Rotation(), glm::abs(_size * Owner().WorldScale()) * 0.5f};
}

void BoxCollider::Describe(Fields& fields) {
    fields.Add("center", _center).Add("size", _size).Add("rounding", _rounding).Add("isTrigger", _trigger);
}

void BoxCollider::Inject(Injector& injector) {
    injector.Fill(_physics);
}

// Unlinked first, or a queued Refresh would make a block anew for a disabled collider.
void BoxCollider::OnDisable() {
    _link.Unlink();
    Withdraw();
}

void BoxCollider::MarkChanged() {
    if (IsActiveAndEnabled())
        _physics->_changedColliders.PushBack(_link);
}

void BoxCollider::Refresh() {
    const OrientedBox box = WorldBox();
    if (!box.IsComputable())
        return Withdraw();

    RigidBody* body = _trigger || _physics->_simulatedBodies.empty() ? nullptr : Owner().FindInParent<RigidBody>();
    JoinBody(body && body->_simulated ? body : nullptr);
    // Reads _body, so JoinBody comes first. Were the block solid, it would stand in the way of the
    // very body it is part of.
    const BlockDescription description{box, _rounding > 0 ? _rounding : 0, Owner().GetLayer().number,
                                       !_trigger && !_body, this};
    if (_block)
        _block->Update(description);
    else
        _block = std::make_unique<SimulatedBlock>(*_physics->_simulation, description);
}

void BoxCollider::Withdraw() {
    JoinBody(nullptr);
    _block.reset();
}

// Keeps _body and that body's _colliders in agreement; RigidBody::SetSimulated empties its list
// through this.
void BoxCollider::JoinBody(RigidBody* body) {
    if (body == _body)
        return;
    if (_body)
        std::erase(_body->_colliders, this);
    _body = body;
    if (_body)
        _body->_colliders.push_back(this);
}

} // namespace Quorvane
