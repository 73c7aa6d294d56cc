/*
 * Ties a scene object to a dynamic Box2D body that exists from OnEnable to OnDisable. Before a
 * step FollowObject looks for moves made by others and teleports the body; after it MoveObject
 * writes the result to the object. Both rely on _shown, the pose on which the two last agreed.
 */
#include "Engine/Physics2D/Rigidbody2D.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

#include <box2d/box2d.h>

namespace Quorvane {

Vector2 Rigidbody2D::Velocity() const {
    return _body ? Vector2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vector2(0);
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (_body && std::isfinite(glm::length(force)))
        _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::Describe(Fields& fields) {
    fields.Add("mass", _mass).Add("drag", _drag).Add("gravityScale", _gravityScale);
    fields.Add("freezeRotation", _freezeRotation);
}

void Rigidbody2D::Inject(Injector& injector) {
    injector.Fill(_physics);
}

void Rigidbody2D::OnEnable() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Box2D needs damping that is not negative; fmax turns both -1 and NaN into 0.
    definition.linearDamping = std::fmax(_drag, 0.0f);
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = _freezeRotation;
    _body = _physics->_world->CreateBody(&definition);
    _physics->_bodies.push_back(this);
    Teleport();
    // Colliders below may stand on static bodies or belong to a body further up. Once detached,
    // they find this one.
    DetachColliders();
    UpdateMass();
}

void Rigidbody2D::OnDisable() {
    // Has to come before the body is destroyed, since detaching removes fixtures from it and
    // updates its mass.
    DetachColliders();
    std::erase(_physics->_bodies, this);
    _physics->_world->DestroyBody(std::exchange(_body, nullptr));
}

// They find their body anew before the next step.
void Rigidbody2D::DetachColliders() {
    for (PolygonCollider2D* collider : Owner().FindAllInChildren<PolygonCollider2D>(Inactive::Include))
        collider->Detach();
}

// Box2D works the mass out from the shapes. This keeps how it is spread, and scales it to what was authored.
void Rigidbody2D::UpdateMass() {
    constexpr float LeastMass = 0.001f;
    const float mass = std::fmax(_mass, LeastMass);
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // Inertia grows in proportion to mass: shapes of mass 4 and inertia 8 with an authored mass of
    // 2 give 8 * 2 / 4 = 4. The test for mass also prevents a division by zero when there are no
    // shapes.
    data.I = data.mass > 0 && !_freezeRotation ? data.I * mass / data.mass : 0;
    data.mass = mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::Teleport() {
    _shown = {Owner().Position(), Owner().Rotation()};
    const Vector3 right = Owner().Right();
    // The angle is that of the object's x axis in the plane: a quarter turn makes it (0, 1), and
    // atan2 gives about 1.57. A pose that is not finite never reaches Box2D.
    if (std::isfinite(glm::length(_shown.position + right)))
        _body->SetTransform({_shown.position.x, _shown.position.y}, std::atan2(right.y, right.x));
    // SetTransform does not wake a body, and a sleeping one would hang in its new place.
    _body->SetAwake(true);
}

void Rigidbody2D::FollowObject() {
    if (Owner().Position() != _shown.position || Owner().Rotation() != _shown.rotation)
        Teleport();
}

void Rigidbody2D::MoveObject() {
    Owner().SetPosition({_body->GetPosition().x, _body->GetPosition().y, _shown.position.z});
    Owner().SetRotation(glm::angleAxis(_body->GetAngle(), Directions::Forward));
    // Read back from the object, because FollowObject compares exactly and would take any rounding
    // for a teleport.
    _shown = {Owner().Position(), Owner().Rotation()};
}

} // namespace Quorvane
