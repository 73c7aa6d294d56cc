// Makes its object, with the polygon colliders on and below it, a body that falls, turns about z and is pushed by
// forces. The object keeps its z. Moving the object teleports the body.
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Scene/Component.h"

class b2Body;

namespace Quorvane {

class Physics2D;

class Rigidbody2D final : public Component {
public:
    Vector2 Velocity() const;
    /// Acts on the centre of mass throughout the next step. One that is not finite is ignored.
    void AddForce(Vector2 force);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    friend class Physics2D;
    friend class PolygonCollider2D;

    void OnEnable() override;
    void OnDisable() override;

    void DetachColliders();
    void UpdateMass();
    void Teleport();
    void FollowObject();
    void MoveObject();

    float _mass = 1;
    float _drag = 0;
    float _gravityScale = 1;
    bool _freezeRotation = false;

    Handle<Physics2D> _physics;
    b2Body* _body = nullptr; ///< While enabled. The world owns it.
    Pose _shown;             ///< Where the object and the body last agreed.
};

} // namespace Quorvane
