// Moves rigid bodies among box colliders, and casts rays at them.
//
// There is no gravity and no friction, and bodies do not turn: things slide across a board. A collider that stands
// still costs nothing in a frame. One that has changed in any way is brought up to date before the next ray or step.
#pragma once

#include "Engine/Core/IntrusiveList.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Scene/Layer.h"

#include <memory>
#include <span>
#include <vector>

namespace Quorvane {

class BoxCollider;
class RigidBody;
class Runtime;
class Simulation;

struct RaycastHit {
    BoxCollider* collider = nullptr; ///< Good until the end of the frame.
    float distance = 0;
    Vector3 point{0};
    Vector3 normal{0};
};

inline constexpr LayerMask DefaultRayLayers = LayerMask::Everything().Without(IgnoreRaycastLayer);

class Physics {
public:
    explicit Physics(Runtime& runtime);
    ~Physics();

    /// Fills the start of `buffer` with the nearest hits, nearest first, and returns that part of it.
    /// Triggers are hit like any other collider. One that contains the ray's origin is not.
    std::span<RaycastHit> Raycast(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance = Infinity,
                                  LayerMask layers = DefaultRayLayers);

    /// At first every layer collides with every layer. Set this while no body is being simulated.
    void SetLayersCollide(Layer first, Layer second, bool collide);

private:
    friend class BoxCollider;
    friend class RigidBody;

    struct ColliderLink : ListNode {
        BoxCollider* collider = nullptr;
    };

    void RefreshColliders();
    void Step();

    std::unique_ptr<Simulation> _simulation;
    IntrusiveList<ColliderLink> _changedColliders;
    std::vector<RigidBody*> _simulatedBodies;
    Subscription _stepping;
    Subscription _showing;
};

} // namespace Quorvane
