// Makes its object, with the box colliders on and below it, one solid thing that forces move.
//
// A kinematic body goes only where its transform is put, and others run into it. Any other is simulated in fixed
// steps, and its object glides from one step's place to the next so that it looks smooth at any frame rate. Moving
// the object of a simulated body teleports it.
#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Quorvane {

class BoxCollider;
class Physics;
class SimulatedBody;
struct BlockDescription;

class RigidBody final : public Component {
public:
    struct AxisLocks {
        bool x = false;
        bool y = false;
        bool z = false;

        void Describe(Fields& fields);
    };

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return _kinematic; }
    /// Becoming kinematic stops the body at Position.
    void SetKinematic(bool kinematic);
    /// Per second. Each step divides the velocity by 1 + drag * step, which is stable for any drag.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    AxisLocks Locks() const { return _locks; }
    void SetLocks(AxisLocks locks);

    /// Where the last step left the body, which is up to a step ahead of its object.
    Vector3 Position() const;
    Vector3 Velocity() const { return _velocity; }
    /// Acts throughout the next step. A kinematic body ignores it, and every body ignores one that is not finite.
    void AddForce(Vector3 force);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    friend class BoxCollider;
    friend class Physics;

    void OnEnable() override { SetSimulated(!_kinematic); }
    void OnDisable() override { SetSimulated(false); }

    void SetSimulated(bool simulated);
    void FollowTeleport();
    void UpdateShape(float mass, Vector3 freeAxes);
    void BeginStep();
    void EndStep();
    void Show(float blend);

    bool _kinematic = false;
    float _mass = 1;
    float _drag = 0;
    /// In data, "maxSpeed": units a second; usually 40. Beyond some 300 a body can pass through a wall.
    float _maxSpeed = 40;
    AxisLocks _locks;

    Handle<Physics> _physics;
    bool _simulated = false;
    std::vector<BoxCollider*> _colliders;
    std::vector<BlockDescription> _parts; ///< Kept for its capacity.
    std::unique_ptr<SimulatedBody> _body;
    Vector3 _force{0};
    Vector3 _velocity{0};
    Vector3 _previous{0};
    Vector3 _current{0};
    Vector3 _shown{0}; ///< Where this body last put its object.
};

} // namespace Quorvane
