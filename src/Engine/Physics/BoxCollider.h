// A box that rays hit and bodies run into, on its object's layer. It follows the object's place and scale, and is
// a part of the nearest rigid body on or above the object.
#pragma once

#include "Engine/Physics/OrientedBox.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class SimulatedBlock;

class BoxCollider final : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    /// The radius of the edges while its body is being simulated, in world units; 0.35 slips a unit cube round
    /// corners and into gaps. To rays, and while it stands, the box is sharp, so that a row of them is a flat wall.
    float Rounding() const { return _rounding; }
    void SetRounding(float radius);
    /// A trigger is there for rays only.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    OrientedBox WorldBox() const;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    friend class Physics;
    friend class RigidBody;

    void OnEnable() override { MarkChanged(); }
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }
    void OnReparented() override { MarkChanged(); }
    void OnLayerChanged() override { MarkChanged(); }

    void MarkChanged();
    void Refresh();
    void Withdraw();
    void JoinBody(RigidBody* body);

    Vector3 _center{0};
    Vector3 _size{1};
    float _rounding = 0;
    bool _trigger = false;

    Handle<Physics> _physics;
    Physics::ColliderLink _link{.collider = this};
    std::unique_ptr<SimulatedBlock> _block;
    RigidBody* _body = nullptr; ///< Only while that is being simulated.
};

} // namespace Quorvane
